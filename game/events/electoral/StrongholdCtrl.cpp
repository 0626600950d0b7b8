/*
 * Reacts to an owner change on one square by checking its whole region, reached through the
 * board's core for that region.
 */
#include "game/events/electoral/StrongholdCtrl.h"

#include <algorithm>

#include "game/board/Board.h"
#include "game/board/CoreTile.h"
#include "game/board/ElectoralTile.h"
#include "platform/log/Log.h"

namespace vb {

void StrongholdCtrl::Enable(Event<>& sessionLoaded) {
    loaded_ = sessionLoaded.Subscribe([this] {
        // Subscribed inside the load callback, so owner changes before the first load trigger no
        // check.
        owner_ = tile.OnSetOwnerEvent.Subscribe(
            [this](Region region, int owner) { OnSetOwner(region, owner); });
    });
}

void StrongholdCtrl::Disable() {
    loaded_.Reset();
    owner_.Reset();
}

void StrongholdCtrl::OnSetOwner(Region region, int owner) {
    CoreTile* core = board_.GetCoreTile(region);
    // A region without a core has no squares to check.
    if (core == nullptr) return;
    const auto& tiles = core->GetRegionElectoralTiles();
    const bool all = std::all_of(tiles.begin(), tiles.end(), [owner](const ElectoralTile* t) {
        return t->GetOwner() == owner;
    });
    if (!all) return;
    Log::Info("Set stronghold");
    // Marks the whole region, not just the square whose owner changed.
    for (ElectoralTile* t : tiles)
        t->SetStronghold();
}

}  // namespace vb
