#pragma once

#include <string>

namespace vb {

class Game;

// The development start-up: opens a run straight in one scene, with the user record
// prepared as that scene needs it. Does nothing once the flow has a source scene.
class Initializer {
  public:
    explicit Initializer(Game& game);

    void Start(const std::string& scene);

  private:
    // Prepares the user record before the scene is built.
    void Prepare(const std::string& scene);

    Game& game_;
};

}  // namespace vb
