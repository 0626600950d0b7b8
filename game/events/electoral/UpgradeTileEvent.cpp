/*
 * Prices the levels of a square for a candidate and carries out the chosen upgrade.
 * CheckCanUpgrade builds on LevelInfos, which makes one entry per target level, so an offer and
 * its prices come from the same pass. Upgrade works on its own from the target level, changes the
 * square first, then the candidate's balance, and tells the listeners last.
 */
#include "game/events/electoral/UpgradeTileEvent.h"

#include <algorithm>

#include "game/board/ElectoralTile.h"
#include "game/events/electoral/ElectoralTileNotifications.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"
#include "platform/numbers/Numbers.h"

namespace vb {

UpgradeTileEvent::Check UpgradeTileEvent::CheckCanUpgrade(const PlayerSessionDataManager& P,
                                                          const ElectoralTile& tile) {
    Check check{false, LevelInfos(P, tile)};
    // Levels already reached carry 0, so any affordable entry lies above the current level.
    check.can = std::any_of(check.infos.begin(), check.infos.end(), [](const auto& info) {
        return info.available == LevelUpgradeInfo::kAffordable;
    });
    return check;
}

std::vector<LevelUpgradeInfo> UpgradeTileEvent::LevelInfos(const PlayerSessionDataManager& P,
                                                           const ElectoralTile& tile) {
    std::vector<LevelUpgradeInfo> infos;
    const float discount = P.Region_UpgradeDiscount(tile.GetRegion());
    for (int k = 1; k <= ElectoralTile::kMaxLevel; ++k) {
        if (k <= tile.GetLevel()) {
            // Keeps the index fixed, entry k - 1 for level k: a square at level 2 starts with two
            // empty entries and its first price is at index 2.
            infos.emplace_back();
            continue;
        }
        const int money = tile.GetRequiredMoney(k);
        const int discount_money = MulRound(money, discount);
        // Money equal to the price is enough: with a discounted price of 750, a candidate holding
        // 750 can afford it and one holding 749 cannot.
        const int available = P.Money() < discount_money ? LevelUpgradeInfo::kTooExpensive
                                                         : LevelUpgradeInfo::kAffordable;
        infos.emplace_back(available, money, discount_money);
    }
    return infos;
}

// P's money is not compared here, so the level has to be one that LevelInfos marks affordable.
bool UpgradeTileEvent::Upgrade(PlayerSessionDataManager& P, ElectoralTile& tile, int lvl) {
    // Taken before the level changes.
    const int required = tile.GetRequiredMoney(lvl);
    if (lvl <= tile.GetLevel() || required < 0) {
        Log::Errorf("{0} cannot be upgraded from level {1} to {2}", tile.name(), tile.GetLevel(),
                    lvl);
        return false;
    }
    tile.AddLevel(lvl);
    // Read after AddLevel, since the gain follows the toll popularity of the new level.
    const int gain = tile.GetUpgradeEarnPop();
    const int cost = MulTrunc(required, P.Region_UpgradeDiscount(tile.GetRegion()));
    P.Cost_or_Earn(-cost, gain);
    if (auto* notices = ElectoralTileNotifications::self())
        notices->OnUpgradeTileEvent.Invoke(&tile);
    return true;
}

}  // namespace vb
