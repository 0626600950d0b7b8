#pragma once

namespace vb {

class PlayerSessionDataManager;
struct BaseStartingSkill;

// More starting popularity: the user's popularity times the skill's multiplier, halves to
// even.
class StartingSkill_AddInitPop {
  public:
    static void ActivateSkill(const BaseStartingSkill& skill, PlayerSessionDataManager& user);
};

}  // namespace vb
