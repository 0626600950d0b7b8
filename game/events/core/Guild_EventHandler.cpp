/*
 * Puts the judging of the monster record in front of the shared core event. A record other than
 * NONE is evaluated first and announced with the popularity change, and the event then waits until
 * an answer calls BaseCoreTileWorkflow. With NONE there is nothing to judge and that workflow
 * starts at once.
 */
#include "game/events/core/Guild_EventHandler.h"

#include "game/events/core/CoreTileAskListener.h"
#include "game/events/core/EvaluateMonsterRecordEvent.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

void Guild_EventHandler::DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                                 PlayerSessionDataManager* OppData,
                                 const std::vector<std::string>*) {
    if (!Begin(SM, CurrentPlayerData, OppData)) return;
    // Copied at the start, so the judging and the announcement use the same value.
    record_succeed = P_->GetMonsterRecord();
    if (record_succeed != MonsterRecord::NONE) {
        const int pop = EvaluateRecord();
        OnEvaluateMonsterRecordEvent.Invoke(this, record_succeed, pop);
    } else {
        BaseCoreTileWorkflow();
    }
}

int Guild_EventHandler::EvaluateRecord() {
    return EvaluateMonsterRecordEvent::EvaluateMonsterRecord(*P_, stage_, record_succeed);
}

void Guild_EventHandler::ListenAsks(CoreTileAskListener& listener,
                                    std::vector<Subscription>& into) {
    // The base asks are connected too, because the event goes on to them after the judging.
    CoreTileEventHandler::ListenAsks(listener, into);
    into.push_back(OnEvaluateMonsterRecordEvent.Subscribe(
        [&listener](Guild_EventHandler* eh, MonsterRecord record, int pop) {
            listener.EvaluateMonsterRecord(eh, record, pop);
        }));
}

}  // namespace vb
