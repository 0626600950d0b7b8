#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/board/BoardTypes.h"
#include "game/board/TileData.h"
#include "game/board/TilePosition.h"

namespace vb {

class EventHandler;

// One square of the board. Its name is its identity in the save files, so names are unique
// on a board and must stay stable between versions of a stage.
class Tile {
  public:
    Tile(std::string name, TileType type, Region region, TilePosition position);
    virtual ~Tile();
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    const std::string& name() const { return name_; }
    // Identifies the square within this run (the save files' "instanceID"); 0 for none.
    int InstanceID() const { return instance_id_; }
    void SetInstanceID(int id) { instance_id_ = id; }
    virtual TileData& GetData() = 0;

    const std::array<Tile*, 4>& NeighbourTiles() const { return _neighbourTiles; }
    void SetNeighbourTiles(const std::array<Tile*, 4>& tiles) { _neighbourTiles = tiles; }
    // The square one step away in direction idx (a CheckPos); none outside 0 to 3.
    Tile* GetNeighbourTile(int idx) const;
    // Ignores an idx outside 0 to 3; refuses no square with an error line.
    void SetNeighbourTile(int idx, Tile* g);

    int DFS_distance() const { return _DFS_distance; }
    void SetDFS_distance(int distance) { _DFS_distance = distance; }

    TileType GetTileType() const { return _tileType; }
    Region GetRegion() const { return _region; }
    const TilePosition& LocalPosition() const { return position_; }

    bool IsDestination() const { return destination_frame_shown_; }
    void ShowDestinationFrame(bool show) { destination_frame_shown_ = show; }

    // The handler that runs this square's event; every square has one. The square holds it
    // shared, so the board needs no handler's definition to destroy it.
    EventHandler* GetEventHandler() const { return event_handler_.get(); }
    void SetEventHandler(std::shared_ptr<EventHandler> handler);

  private:
    std::string name_;
    int instance_id_ = 0;
    TileType _tileType;
    Region _region;
    TilePosition position_;
    bool destination_frame_shown_ = false;
    std::array<Tile*, 4> _neighbourTiles{};
    int _DFS_distance = 0;
    std::shared_ptr<EventHandler> event_handler_;
};

}  // namespace vb
