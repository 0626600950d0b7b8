/*
 * Turns a FAILED monster record into NONE and logs the change; a record in any other state is left
 * alone, without a log line.
 */
#include "game/events/hq/DeleteMonsterRecordEvent.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

void DeleteMonsterRecordEvent::DeleteMonsterRecord(PlayerSessionDataManager& P) {
    using MonsterRecord = PlayerSessionDataManager::MonsterRecord;
    if (P.GetMonsterRecord() != MonsterRecord::FAILED) return;
    P.SetMonsterRecord(MonsterRecord::NONE);
    Log::Info("Delete Record -> NONE");
}

}  // namespace vb
