#pragma once

namespace vb {

// What upgrading a square to one target level takes from the candidate on turn.
struct LevelUpgradeInfo {
    static constexpr int kAffordable = 1;
    static constexpr int kTooExpensive = -1;
    static constexpr int kReached = 0;

    LevelUpgradeInfo() = default;
    LevelUpgradeInfo(int _available, int _money, int _discount_money)
        : available(_available), money(_money), discount_money(_discount_money) {}

    // 1 affordable, -1 too expensive, 0 the level is already reached.
    int available = kReached;
    // The full price.
    int money = 0;
    // The price after the candidate's upgrade discount.
    int discount_money = 0;

    bool operator==(const LevelUpgradeInfo&) const = default;
};

}  // namespace vb
