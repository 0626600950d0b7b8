/*
 * Loads a board through a BoardBuilder and answers lookups by square name or region. Both lookups
 * return null for what the board lacks, but only a missing core is logged, so FindTile can be used
 * to probe for a name.
 */
#include "game/board/Board.h"

#include "game/board/BoardBuilder.h"
#include "game/board/CoreTile.h"
#include "game/board/Tile.h"
#include "platform/log/Log.h"

namespace vb {

Board::Board() = default;
Board::~Board() = default;

std::unique_ptr<Board> Board::Load(const nlohmann::json& content, std::string_view source,
                                   std::vector<std::string>& errors) {
    return BoardBuilder(source, errors).Build(content);
}

Tile* Board::FindTile(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

CoreTile* Board::GetCoreTile(Region r) const {
    auto it = core_of_region_.find(r);
    if (it != core_of_region_.end()) return it->second;
    Log::Errorf("No district core for region {}", kRegionNames[static_cast<int>(r)]);
    return nullptr;
}

}  // namespace vb
