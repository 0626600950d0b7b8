/*
 * Builds the texts that name squares and candidates. Name tries a core's own name first, then
 * joins a district or a kind with the number cut from the tile's object name.
 */
#include "game/events/SquareNames.h"

#include "game/board/CoreTile.h"
#include "game/data/StageData.h"

namespace vb {

namespace {

// The number at the end of a square's object name ("Siyi_10" gives "10"); empty for none.
std::string_view Number(std::string_view name) {
    // For "Siyi_10" start goes from 7 back to 5, where '_' stops it, and the rest is "10". Without
    // final digits start stays at the size, and substr there gives an empty view.
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    return name.substr(start);
}

}  // namespace

std::string SquareNames::Name(const Tile& tile, const StageData& stage) {
    if (tile.GetTileType() == TileType::CORE) {
        const std::string& own = static_cast<const CoreTile&>(tile).Data().Core_name();
        // A core without its own name falls through to kind and number, such as "選區核心2".
        if (!own.empty()) return own + "核心";
    }
    const std::string_view number = Number(tile.name());
    // A vote bank outside any district still gets a name, such as "無3".
    if (tile.GetTileType() == TileType::GENERAL_ELECTORAL)
        return District(tile, stage) + std::string(number);
    return std::string(Kind(tile.GetTileType())) + std::string(number);
}

std::string_view SquareNames::Kind(TileType type) {
    switch (type) {
        case TileType::GENERAL_ELECTORAL:
            return "票倉";
        case TileType::CORE:
            return "選區核心";
        case TileType::HEADQUARTER:
            return "競選總部";
        case TileType::DESTINY:
            return "命運";
        case TileType::SUPERVISOR:
            return "監察官";
        case TileType::DRAGONVALLEY:
            return "睡龍山麓";
    }
    // Reached for a type without a case above; Name then gives the number alone.
    return "";
}

std::string SquareNames::District(const Tile& tile, const StageData& stage) {
    if (tile.GetRegion() == Region::NONE) return "無";
    const std::string* name = stage.GetRegionName(tile.GetRegion());
    // A region the stage has no name for reads the same as no district.
    return name != nullptr ? *name : "無";
}

const std::string& SquareNames::Candidate(int idx, const StageData& stage) {
    // An idx other than 1 selects the first player, so -1 also gives player 0.
    return stage.PlayerDefinitions()[idx == 1 ? 1 : 0].Character_name();
}

}  // namespace vb
