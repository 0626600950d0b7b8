#pragma once

namespace vb {

class StageSessionDataManager;
struct BaseStartingSkill;

// More days until voting day. Like every countdown change it ends the stage's first day.
class StartingSkill_ChangeCountdown {
  public:
    static void ActivateSkill(const BaseStartingSkill& skill, StageSessionDataManager& stage);
};

}  // namespace vb
