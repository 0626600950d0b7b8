/*
 * Prices a free square and carries out the purchase; Occupy trusts the numbers it is given and
 * does not repeat the check.
 */
#include "game/events/electoral/OccupyTileEvent.h"

#include "game/board/ElectoralTile.h"
#include "game/events/electoral/ElectoralTileNotifications.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/numbers/Numbers.h"

namespace vb {

TileOffer OccupyTileEvent::CheckCanOccupy(const PlayerSessionDataManager& P,
                                          const ElectoralTile& tile) {
    // A price of 333 at factor 0.5 is cut from 166.5 to 166, so the candidate needs at least 167.
    const int price = MulTrunc(tile.GetCostMoney(), P.Region_OccupyDiscount(tile.GetRegion()));
    return {price < P.Money(), price, tile.GetCostPopularity()};
}

void OccupyTileEvent::Occupy(PlayerSessionDataManager& owner, ElectoralTile& tile, int cost_money,
                             int pop) {
    // Cost_or_Earn takes signed changes, hence the negated price.
    owner.Cost_or_Earn(-cost_money, pop);
    tile.SetOwner(owner.Player_idx(), false);
    if (auto* notices = ElectoralTileNotifications::self())
        notices->OnOccuptTileEvent.Invoke(&tile);
}

}  // namespace vb
