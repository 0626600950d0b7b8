/*
 * Puts a crystal sale in front of the shared core event. With crystals in hand, the sale is booked
 * first and announced afterwards, and the event then stays open until an answer calls
 * BaseCoreTileWorkflow; with none, that workflow starts at once. The count taken at the start
 * serves both the payment and the announcement.
 */
#include "game/events/core/ChamberOfCommerce_EventHandler.h"

#include "game/events/core/CoreTileAskListener.h"
#include "game/events/core/SellCrystalEvent.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

void ChamberOfCommerce_EventHandler::DoEvent(StageManager* SM,
                                             PlayerSessionDataManager* CurrentPlayerData,
                                             PlayerSessionDataManager* OppData,
                                             const std::vector<std::string>*) {
    if (!Begin(SM, CurrentPlayerData, OppData)) return;
    // Read before the sale, which sets the candidate's count to zero: 3 crystals at a price of 200
    // are announced as 3 and 600.
    crystal_num = P_->CrystalNum();
    if (crystal_num > 0) {
        const int money = SellCrystal();
        OnSellCrystalEvent.Invoke(this, crystal_num, money);
    } else {
        BaseCoreTileWorkflow();
    }
}

int ChamberOfCommerce_EventHandler::SellCrystal() {
    return SellCrystalEvent::SellCrystal(*P_, stage_, crystal_num);
}

void ChamberOfCommerce_EventHandler::ListenAsks(CoreTileAskListener& listener,
                                                std::vector<Subscription>& into) {
    CoreTileEventHandler::ListenAsks(listener, into);
    into.push_back(OnSellCrystalEvent.Subscribe(
        [&listener](ChamberOfCommerce_EventHandler* eh, int num, int money) {
            listener.SellCrytsal(eh, num, money);
        }));
}

}  // namespace vb
