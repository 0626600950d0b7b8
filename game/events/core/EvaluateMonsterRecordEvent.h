#pragma once

#include "game/stage/PlayerSessionData.h"

namespace vb {

class PlayerSessionDataManager;
class StageData;

// The guild judges the candidate's monster record: the adventurers reward a success and
// punish a failure, and the record is wiped.
class EvaluateMonsterRecordEvent {
  public:
    using MonsterRecord = PlayerSessionData::MonsterRecord;

    // Returns the popularity change applied (negative for a failure).
    static int EvaluateMonsterRecord(PlayerSessionDataManager& P, const StageData& stage,
                                     MonsterRecord record_succeed);
    // Minus the ratio of P's total popularity, clamped to the stage's range, rounded.
    static int CostPopularity(const PlayerSessionDataManager& P, const StageData& stage);
    static int EarnPopularity(const StageData& stage);
};

}  // namespace vb
