#pragma once

#include "game/events/core/CoreTileEventHandler.h"

namespace vb {

// The core of the chamber of commerce: before the common road it buys every crystal the
// candidate carries, passing or stopping.
class ChamberOfCommerce_EventHandler : public CoreTileEventHandler {
  public:
    using CoreTileEventHandler::CoreTileEventHandler;

    // The crystals of the candidate at the start of the event.
    int crystal_num = 0;
    // (handler, crystals sold, money paid); its confirm goes on with BaseCoreTileWorkflow.
    Event<ChamberOfCommerce_EventHandler*, int, int> OnSellCrystalEvent;

    void DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                 PlayerSessionDataManager* OppData,
                 const std::vector<std::string>* Params) override;
    // Sells the crystals counted at the start; returns the money paid.
    int SellCrystal();

  protected:
    void ListenAsks(CoreTileAskListener& listener, std::vector<Subscription>& into) override;
};

}  // namespace vb
