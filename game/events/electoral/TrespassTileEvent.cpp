/*
 * Works out the toll on the other candidate's square and moves it from visitor to owner; Trespass
 * takes its amounts from Toll, so a preview matches the charge while the multipliers and the
 * square stay the same.
 */
#include "game/events/electoral/TrespassTileEvent.h"

#include "game/board/ElectoralTile.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"
#include "platform/numbers/Numbers.h"

namespace vb {

std::pair<int, int> TrespassTileEvent::Toll(const PlayerSessionDataManager& P,
                                            const PlayerSessionDataManager& O,
                                            const ElectoralTile& tile) {
    const Region r = tile.GetRegion();
    // Each product left to right in single precision, then truncated.
    const float money_f = P.Region_TrespassMoney(r) * static_cast<float>(tile.GetCostMoney());
    const float pop_f = P.Region_TrespassPop(r) * static_cast<float>(tile.GetCostPopularity());
    // Only the final product loses its fraction: a cost of 101 at 0.5 for the visitor and 2.0 for
    // the owner gives 50.5, then 101, where cutting early would give 100.
    const int money = TruncToInt(money_f * O.Region_OwnerMoney(r));
    const int pop = TruncToInt(pop_f * O.Region_OwnerPop(r));
    return {money, pop};
}

std::pair<int, int> TrespassTileEvent::Trespass(PlayerSessionDataManager& P,
                                                PlayerSessionDataManager& O,
                                                const ElectoralTile& tile) {
    Log::Infof("{0}是{1}的地盤", tile.name(), tile.GetOwner());
    const auto [money, pop] = Toll(P, O, tile);
    P.Cost_or_Earn(-money, -pop);
    O.Cost_or_Earn(money, pop);
    return {money, pop};
}

}  // namespace vb
