/*
 * Works out a punishment from the player's holdings and the stage's ratios, and takes it. Money
 * and Popularity only compute, so they can serve for display before GetPunishment deducts.
 */
#include "game/events/supervisor/GetPunishmentEvent.h"

#include <algorithm>

#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"
#include "platform/numbers/Numbers.h"

namespace vb {

// With ratio 0.1 and fallback 50, an amount of 1000 gives 100, while 300 and 0 both give 50.
int GetPunishmentEvent::Share(int amount, float ratio, int fallback) {
    if (amount <= 0) return fallback;
    return std::max(MulRound(amount, ratio), fallback);
}

int GetPunishmentEvent::Money(const PlayerSessionDataManager& player, const StageData& stage) {
    return Share(player.Money(), stage.Sv_cost_money_ratio(), stage.Sv_cost_money_default());
}

int GetPunishmentEvent::Popularity(const PlayerSessionDataManager& player, const StageData& stage) {
    return Share(player.Total_Popularity(), stage.Sv_cost_popularity_ratio(),
                 stage.Sv_cost_popularity_default());
}

GetPunishmentEvent::Amounts GetPunishmentEvent::GetPunishment(PlayerSessionDataManager& player,
                                                              const StageData& stage,
                                                              float reduce) {
    Log::Info("Punish");
    // Both amounts are fixed before the deduction. The reduction comes after the minimum, so a
    // reduced punishment can be below the default.
    const Amounts taken{MulRound(Money(player, stage), reduce),
                        MulRound(Popularity(player, stage), reduce)};
    player.Cost_or_Earn(-taken.money, -taken.popularity);
    return taken;
}

}  // namespace vb
