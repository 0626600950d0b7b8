#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/app/Scene.h"

namespace vb {

class Game;
class StageScene;

// "Stage0" to "Stage2": the stage scene of the user record's current stage. The stage's
// controller starts once the scene has been announced; voting day's confirm ends it.
class StageSessionScene : public Scene {
  public:
    // None, with the problems logged and in errors, when the stage cannot be built.
    static std::unique_ptr<StageSessionScene> Create(Game& game, const std::string& name,
                                                     std::vector<std::string>& errors);
    ~StageSessionScene() override;

    StageScene& stage() { return *stage_; }

  private:
    StageSessionScene(Game& game, const std::string& name, std::unique_ptr<StageScene> stage);

    std::unique_ptr<StageScene> stage_;
};

}  // namespace vb
