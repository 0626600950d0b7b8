/*
 * Works out what a drawn destiny result is worth and makes the payment. GetTargetIdx picks the
 * candidate, Share turns a ratio of that candidate's holdings into an amount, and DoResult only
 * chooses the multiplier before Do_Cost_or_Earn pays. Nothing is stored between calls, so an
 * amount read before the payment can differ from one read after it.
 */
#include "game/events/destiny/DestinyPayout.h"

#include <algorithm>

#include "game/data/DestinyResult.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"
#include "platform/numbers/Numbers.h"

namespace vb {

int DestinyPayout::GetTargetIdx(const DestinyResult& r) {
    const StageManager* sm = StageManager::self();
    if (sm == nullptr) return r.Effective_target;
    const int on_turn = sm->GetCurrentPlayerData()->Player_idx();
    // 2 means the candidate not on turn: with 1 on turn, 1 - 1 gives 0. This relies on the indices
    // being 0 and 1.
    if (r.Effective_target == 2) return 1 - on_turn;
    if (r.Effective_target == -1) return on_turn;
    return r.Effective_target;
}

int DestinyPayout::Share(const DestinyResult& r, float ratio, std::int32_t fallback, Vector2 range,
                         bool money) {
    const StageManager* sm = StageManager::self();
    if (ratio == 0 || sm == nullptr) return fallback;
    const PlayerSessionDataManager* target = sm->GetPlayerData(GetTargetIdx(r));
    if (target == nullptr) return fallback;
    // With a ratio of 0.1, holdings of 250 and a range of 30 to 100, 25 is raised to 30. Holdings
    // of 0 or less give the fallback, which is not clamped.
    const int amount = money ? target->Money() : target->Total_Popularity();
    if (amount <= 0) return fallback;
    // Bounds in this order, so reversed ones cannot make the clamp undefined.
    return RoundToInt(std::min(std::max(ratio * static_cast<float>(amount), range.x), range.y));
}

int DestinyPayout::Money(const DestinyResult& r) {
    return Share(r, r.Get_money_ratio, r.Get_money_default, r.Get_money_range, true);
}

int DestinyPayout::Popularity(const DestinyResult& r) {
    return Share(r, r.Get_popularity_ratio, r.Get_popularity_default, r.Get_popularity_range,
                 false);
}

void DestinyPayout::DoResult(const DestinyResult& r, bool ad) {
    Do_Cost_or_Earn(r, ad ? r.Post_ad_multiplier : 1.0f);
}

void DestinyPayout::Do_Cost_or_Earn(const DestinyResult& r, float multiplier) {
    const StageManager* sm = StageManager::self();
    PlayerSessionDataManager* target = sm ? sm->GetPlayerData(GetTargetIdx(r)) : nullptr;
    if (target == nullptr) {
        Log::Error("A destiny result is paid only during a stage");
        return;
    }
    // The multiplier is applied after Share has clamped, so a multiplied payment may go past the
    // range.
    target->Cost_or_Earn(MulRound(Money(r), multiplier), MulRound(Popularity(r), multiplier));
}

}  // namespace vb
