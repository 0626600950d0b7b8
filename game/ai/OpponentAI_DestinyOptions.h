#pragma once

#include "game/ai/OpponentAI_SimpleOptions.h"
#include "game/events/destiny/DestinyAskListener.h"

namespace vb {

// The opponent at a destiny square: by its rules it always accepts its destiny (a look-ahead
// may turn it down) and confirms the result.
class OpponentAI_DestinyOptions : public OpponentAI_SimpleOptions, public DestinyAskListener {
  public:
    using OpponentAI_SimpleOptions::OpponentAI_SimpleOptions;
    ~OpponentAI_DestinyOptions() override;

    Event<> Click_AcceptDestiny_Event;
    Event<> Click_ConfirmDestinyResult_Event;
    Event<> Click_RejectDestiny_Event;

    void AskAcceptDestiny(DestinyTileEventHandler* eventHandler,
                          const DestinyBaseEvent& destiny_event) override;
    void GetDestinyResult(DestinyTileEventHandler* eventHandler, const std::string& eventTitle,
                          const DestinyResult& result) override;

    void Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) override;
};

}  // namespace vb
