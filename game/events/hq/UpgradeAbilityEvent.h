#pragma once

namespace vb {

class PlayerSessionDataManager;

// Black-market points spent on one ability: a shorter cool-down and one level more.
class UpgradeAbilityEvent {
  public:
    // A maximum cool-down of 1 stays 1 (logged) while the level and the price still apply.
    // An idx that names no ability is refused (false, logged) and costs nothing.
    static bool UpgradeAbility(PlayerSessionDataManager& P, int idx, int points);
};

}  // namespace vb
