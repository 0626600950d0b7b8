/*
 * Turns one destiny result into changes of the target's money and popularity. Both amounts are
 * worked out through Share from what the target holds at the time of the call, so the same result
 * can give different numbers before and after a payment. DoResult picks the multiplier and
 * Do_Cost_or_Earn pays.
 */
#include "game/events/destiny/DestinyResult.h"

#include <algorithm>

#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"
#include "platform/numbers/Numbers.h"

namespace vb {

int DestinyResult::GetTargetIdx() const {
    const StageManager* sm = StageManager::self();
    if (sm == nullptr) return Effective_target;
    const int on_turn = sm->GetCurrentPlayerData()->Player_idx();
    // Candidates are numbered 0 and 1, so with 1 on turn the other is 1 - 1 = 0.
    if (Effective_target == 2) return 1 - on_turn;
    if (Effective_target == -1) return on_turn;
    return Effective_target;
}

int DestinyResult::Share(float ratio, std::int32_t fallback, Vector2 range, bool money) const {
    const StageManager* sm = StageManager::self();
    if (ratio == 0 || sm == nullptr) return fallback;
    const PlayerSessionDataManager* target = sm->GetPlayerData(GetTargetIdx());
    if (target == nullptr) return fallback;
    const int amount = money ? target->Money() : target->Total_Popularity();
    // The fallback skips the range. Otherwise a ratio of -0.1 on 5000 gives -500, which a range of
    // -300 to -100 turns into -300.
    if (amount <= 0) return fallback;
    // Bounds in this order, so reversed ones cannot make the clamp undefined.
    return RoundToInt(std::min(std::max(ratio * static_cast<float>(amount), range.x), range.y));
}

int DestinyResult::Money() const {
    return Share(Get_money_ratio, Get_money_default, Get_money_range, true);
}

int DestinyResult::Popularity() const {
    return Share(Get_popularity_ratio, Get_popularity_default, Get_popularity_range, false);
}

void DestinyResult::DoResult(bool ad) const {
    Do_Cost_or_Earn(ad ? Post_ad_multiplier : 1.0f);
}

void DestinyResult::Do_Cost_or_Earn(float multiplier) const {
    const StageManager* sm = StageManager::self();
    PlayerSessionDataManager* target = sm ? sm->GetPlayerData(GetTargetIdx()) : nullptr;
    if (target == nullptr) {
        Log::Error("A destiny result is paid only during a stage");
        return;
    }
    // Both amounts are computed before Cost_or_Earn changes the target.
    target->Cost_or_Earn(MulRound(Money(), multiplier), MulRound(Popularity(), multiplier));
}

}  // namespace vb
