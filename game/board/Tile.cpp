/*
 * Builds a board square and guards access to its four neighbour links, which are plain pointers
 * that the square does not own.
 */
#include "game/board/Tile.h"

#include "platform/log/Log.h"

namespace vb {

Tile::Tile(std::string name, TileType type, Region region, TilePosition position)
    : name_(std::move(name)), _tileType(type), _region(region), position_(position) {}

Tile::~Tile() = default;

Tile* Tile::GetNeighbourTile(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(_neighbourTiles.size())) return nullptr;
    return _neighbourTiles[idx];
}

void Tile::SetNeighbourTile(int idx, Tile* g) {
    if (idx < 0 || idx >= static_cast<int>(_neighbourTiles.size())) return;
    // The old neighbour stays in place, so this call cannot clear a link; SetNeighbourTiles can.
    if (g == nullptr) {
        Log::Error("Assigning null neighbour of " + name_);
        return;
    }
    _neighbourTiles[idx] = g;
}

void Tile::SetEventHandler(std::shared_ptr<EventHandler> handler) {
    event_handler_ = std::move(handler);
}

}  // namespace vb
