#pragma once

#include <memory>
#include <string>

#include "game/app/Scene.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"

namespace vb {

class Game;
class StageScene;

// "Stage0" to "Stage2": the stage scene of the user record's current stage. The stage's
// controller starts once the scene has been announced.
//
// Voting day's confirm is pressed kVotingResultSeconds after the result, until the result
// screen exists.
class StageSessionScene : public Scene {
  public:
    static constexpr double kVotingResultSeconds = 3;

    // None, with the problems logged, when the stage cannot be built.
    static std::unique_ptr<StageSessionScene> Create(Game& game, const std::string& name);
    ~StageSessionScene() override;

    StageScene& stage() { return *stage_; }

  private:
    StageSessionScene(Game& game, const std::string& name, std::unique_ptr<StageScene> stage);

    std::unique_ptr<StageScene> stage_;
    HandleGroup handles_;
    Subscription voting_;
};

}  // namespace vb
