#pragma once

#include <memory>
#include <string>

#include "game/app/Scene.h"

namespace vb {

class Game;
class StageScene;

// "Stage0" to "Stage2": the stage scene of the user record's current stage. The stage's
// controller starts once the scene has been announced; voting day's confirm ends it.
class StageSessionScene : public Scene {
  public:
    // None, with the problems logged, when the stage cannot be built.
    static std::unique_ptr<StageSessionScene> Create(Game& game, const std::string& name);
    ~StageSessionScene() override;

    StageScene& stage() { return *stage_; }

  private:
    StageSessionScene(Game& game, const std::string& name, std::unique_ptr<StageScene> stage);

    std::unique_ptr<StageScene> stage_;
};

}  // namespace vb
