#pragma once

namespace vb {

class PlayerSessionDataManager;
class StageData;

// The watched-ad bonus on top of the route subsidy.
class HQGetBonusEvent {
  public:
    // Pays HQ_money_bonus_multiplier times HQ_subsidy_money, rounded, and returns it.
    static int GetBonus(PlayerSessionDataManager& P, const StageData& stage);
};

}  // namespace vb
