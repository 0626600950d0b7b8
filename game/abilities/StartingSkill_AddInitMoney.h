#pragma once

namespace vb {

class PlayerSessionDataManager;
struct BaseStartingSkill;

// More starting money: the user's money times the skill's multiplier, halves to even.
class StartingSkill_AddInitMoney {
  public:
    static void ActivateSkill(const BaseStartingSkill& skill, PlayerSessionDataManager& user);
};

}  // namespace vb
