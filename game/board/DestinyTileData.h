#pragma once

#include <vector>

#include "game/board/TileData.h"
#include "game/data/DestinyBaseEvent.h"

namespace vb {

// State record of a destiny square: the stage's destiny events, which every destiny square
// shares. Nothing of it is saved with a stage.
struct DestinyTileData : TileData {
    // None until the session is loaded.
    const std::vector<DestinyBaseEvent>* events = nullptr;

    int GetEventCount() const { return events ? static_cast<int>(events->size()) : 0; }
    // None (logged) outside the list.
    const DestinyBaseEvent* GetEvent(int idx) const;
    void SetupEvents(const std::vector<DestinyBaseEvent>& e) { events = &e; }
};

}  // namespace vb
