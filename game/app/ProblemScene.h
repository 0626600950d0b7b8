#pragma once

#include <string>
#include <vector>

#include "game/app/Scene.h"

namespace vb {

class Game;

// Shown in place of a scene that cannot be built: what went wrong as a heading, and the
// reasons under it, so the player sees why instead of an empty screen.
class ProblemScene : public Scene {
  public:
    ProblemScene(Game& game, std::string name, const std::string& title,
                 const std::vector<std::string>& lines);

    static constexpr std::size_t kMaxLines = 12;
};

}  // namespace vb
