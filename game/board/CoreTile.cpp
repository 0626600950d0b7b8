/*
 * Gives bounds-checked access to a core's electoral squares and passes them their region's
 * popularity rate. The squares must be in the list before the rate is handed out, or they miss it.
 */
#include "game/board/CoreTile.h"

#include "game/board/ElectoralTile.h"
#include "game/data/StageData.h"
#include "platform/log/Log.h"

namespace vb {

ElectoralTile* CoreTile::GetRegionElectoralTile(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(_region_electoral_tiles.size())) {
        Log::Errorf("{0} has no electoral square {1}", name(), idx);
        return nullptr;
    }
    return _region_electoral_tiles[idx];
}

void CoreTile::SetupRegionElectoralTiles_CP(const StageData& stage) {
    const std::optional<float> cp = stage.GetRegionCP(GetRegion());
    // Without a rate the squares keep the one they had.
    if (!cp) return;
    for (ElectoralTile* tile : _region_electoral_tiles)
        tile->SetMoneyPopCP(*cp);
}

}  // namespace vb
