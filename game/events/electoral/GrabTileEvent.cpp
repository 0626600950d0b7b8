/*
 * Prices a grab from both sides' regional factors and carries it out. CheckCanGrab changes
 * nothing; Grab applies the price and popularity it is given without checking them again, so the
 * check belongs before it.
 */
#include "game/events/electoral/GrabTileEvent.h"

#include "game/board/ElectoralTile.h"
#include "game/events/electoral/ElectoralTileNotifications.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"
#include "platform/numbers/Numbers.h"

namespace vb {

TileOffer GrabTileEvent::CheckCanGrab(const PlayerSessionDataManager& P,
                                      const PlayerSessionDataManager& O,
                                      const ElectoralTile& tile) {
    const Region r = tile.GetRegion();
    const float money_f = P.Region_GrabMoneyDiscount(r) * static_cast<float>(tile.GetGrabMoney());
    const float pop_f = P.Region_GrabPopMultiplier(r) * static_cast<float>(tile.GetGrabPop());
    // The product is cut only once, at the end: grab money 101 with factors 0.5 and 2 gives 101,
    // where cutting in between would give 100.
    const int price = TruncToInt(money_f * O.Region_LoyaltyMoney(r));
    const int pop = TruncToInt(pop_f * O.Region_LoyaltyPop(r));
    const bool can = price < P.Money() && !tile.Data().Is_stronghold();
    return {can, price, pop};
}

void GrabTileEvent::Grab(PlayerSessionDataManager& P, PlayerSessionDataManager& O,
                         ElectoralTile& tile, int cost_money, int grab_pop) {
    Log::Info(P.name() + " 搶奪 " + tile.name());
    P.Cost_or_Earn(-cost_money, grab_pop);
    O.Cost_or_Earn(cost_money, 0);
    tile.SetOwner(P.Player_idx(), true);
    // Raised last, so listeners find the money moved and the new owner set.
    if (auto* notices = ElectoralTileNotifications::self()) notices->OnGrabTileEvent.Invoke(&tile);
}

}  // namespace vb
