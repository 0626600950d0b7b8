/*
 * Settles a monster record in one pass: the record is cleared, the popularity change is worked out
 * from the stage's numbers, and that change is booked on the candidate and returned.
 */
#include "game/events/core/EvaluateMonsterRecordEvent.h"

#include <algorithm>

#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/numbers/Numbers.h"

namespace vb {

int EvaluateMonsterRecordEvent::EvaluateMonsterRecord(PlayerSessionDataManager& P,
                                                      const StageData& stage,
                                                      MonsterRecord record_succeed) {
    P.SetMonsterRecord(MonsterRecord::NONE);
    // Only FAILED costs popularity. NONE would earn the reward too, so callers must check for a
    // record first.
    const int change =
        record_succeed == MonsterRecord::FAILED ? CostPopularity(P, stage) : EarnPopularity(stage);
    P.Cost_or_Earn(0, change);
    return change;
}

int EvaluateMonsterRecordEvent::CostPopularity(const PlayerSessionDataManager& P,
                                               const StageData& stage) {
    const Vector2& range = stage.Monster_crusade_popularity_range();
    // With a total of 1000, a ratio of 0.1 and a range of 50 to 80, the loss of 100 is cut to 80
    // and -80 is returned.
    const float loss =
        stage.Monster_crusade_popularity_ratio() * static_cast<float>(P.Total_Popularity());
    // min after max: a range authored upside down still gives a value, never undefined.
    return -RoundToInt(std::min(std::max(loss, range.x), range.y));
}

int EvaluateMonsterRecordEvent::EarnPopularity(const StageData& stage) {
    return stage.Monster_crusade_popularity_earn();
}

}  // namespace vb
