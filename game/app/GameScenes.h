#pragma once

#include <memory>
#include <string>

#include "game/app/Scene.h"

namespace vb {

class Game;

// The scenes of the game by name, as the scene manager builds them.
class GameScenes {
  public:
    // None, with the reason logged, for an unknown name or a stage that cannot be built.
    static std::unique_ptr<Scene> Make(Game& game, const std::string& name);
};

}  // namespace vb
