#pragma once

#include "game/events/core/CoreTileEventHandler.h"
#include "game/stage/PlayerSessionData.h"

namespace vb {

// The core of the adventurers' guild: before the common road it judges the candidate's
// monster record, passing or stopping.
class Guild_EventHandler : public CoreTileEventHandler {
  public:
    using MonsterRecord = PlayerSessionData::MonsterRecord;
    using CoreTileEventHandler::CoreTileEventHandler;

    // The record of the candidate at the start of the event.
    MonsterRecord record_succeed = MonsterRecord::NONE;
    // (handler, record judged, popularity change); its confirm goes on with
    // BaseCoreTileWorkflow.
    Event<Guild_EventHandler*, MonsterRecord, int> OnEvaluateMonsterRecordEvent;

    void DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                 PlayerSessionDataManager* OppData,
                 const std::vector<std::string>* Params) override;
    // Judges the record read at the start; returns the popularity change.
    int EvaluateRecord();

  protected:
    void ListenAsks(CoreTileAskListener& listener, std::vector<Subscription>& into) override;
};

}  // namespace vb
