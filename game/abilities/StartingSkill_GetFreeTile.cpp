#include "game/abilities/StartingSkill_GetFreeTile.h"

#include <algorithm>

#include "game/board/ElectoralTile.h"
#include "game/data/BaseStartingSkill.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/stage/StageSessionDataManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace vb {

namespace {

int FreeSquares(const std::vector<ElectoralTile*>& tiles) {
    return static_cast<int>(std::count_if(
        tiles.begin(), tiles.end(), [](const ElectoralTile* t) { return t->GetOwner() < 0; }));
}

}  // namespace

// Owned squares are drawn again; the count of free ones bounds the draws, so a board with
// too few ends instead of drawing for ever.
void StartingSkill_GetFreeTile::ActivateSkill(const BaseStartingSkill& skill,
                                              const StageSessionDataManager& stage, Random& random,
                                              PlayerSessionDataManager& user) {
    Log::Info("get free tile");
    const auto& tiles = stage.GetElectoralTilesCollection();
    int left = std::min(skill._num_of_tiles, FreeSquares(tiles));
    while (left > 0) {
        ElectoralTile& tile =
            *tiles[static_cast<std::size_t>(random.Range(0, static_cast<int>(tiles.size())))];
        if (tile.GetOwner() >= 0) continue;
        OccupyTileEvent::Occupy(user, tile, 0, 0);
        --left;
    }
}

}  // namespace vb
