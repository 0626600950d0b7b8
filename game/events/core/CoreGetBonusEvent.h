#pragma once

namespace vb {

class PlayerSessionDataManager;
class StageData;

// The watched-ad bonus on top of a core's subsidy.
class CoreGetBonusEvent {
  public:
    // Pays Core_money_bonus_multiplier times Core_subsidy_money, rounded, and returns it.
    static int GetBonus(PlayerSessionDataManager& P, const StageData& stage);
};

}  // namespace vb
