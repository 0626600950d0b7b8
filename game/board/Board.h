#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/board/BoardTypes.h"
#include "game/board/StoryLocation.h"

namespace vb {

class CoreTile;
class DragonValleyTile;
class ElectoralTile;
class HQTile;
class Tile;

// The squares of a stage, built from the stage content's board member and linked before
// anything reads a neighbour. The collection orders are explicit in the content, because
// the save files index the squares' states by them.
class Board {
  public:
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Builds and links the board. On any problem answers null and adds one message per
    // problem to errors, each naming source (the stage file) and the square.
    static std::unique_ptr<Board> Load(const nlohmann::json& content, std::string_view source,
                                       std::vector<std::string>& errors);

    Tile* FindTile(std::string_view name) const;
    HQTile* GetHQTile() const { return hq_; }
    // The district core of region r; none (with an error line) when the board has no core there.
    CoreTile* GetCoreTile(Region r) const;

    // Every square, in content order.
    const std::vector<std::unique_ptr<Tile>>& Tiles() const { return tiles_; }
    const std::vector<ElectoralTile*>& ElectoralTiles() const { return electoral_; }
    const std::vector<DragonValleyTile*>& DVTiles() const { return dragon_valley_; }
    const std::vector<CoreTile*>& CoreTiles() const { return cores_; }
    const std::vector<StoryLocation>& StoryLocations() const { return story_locations_; }

  private:
    friend class BoardBuilder;
    Board();

    std::vector<std::unique_ptr<Tile>> tiles_;
    std::map<std::string, Tile*, std::less<>> by_name_;
    HQTile* hq_ = nullptr;
    std::vector<ElectoralTile*> electoral_;
    std::vector<DragonValleyTile*> dragon_valley_;
    std::vector<CoreTile*> cores_;
    std::map<Region, CoreTile*> core_of_region_;
    std::vector<StoryLocation> story_locations_;
};

}  // namespace vb
