/*
 * Builds a handler for each core of the board and keeps a list to switch them on and off together.
 * The core's region picks both the kind of handler and the ally passed to it. The core takes
 * ownership of its handler while the list holds plain pointers, so the cores must outlive any use
 * of that list.
 */
#include "game/events/core/CoreTileEvents.h"

#include <algorithm>

#include "game/board/Board.h"
#include "game/board/CoreTile.h"
#include "game/data/StageData.h"
#include "game/events/core/ChamberOfCommerce_EventHandler.h"
#include "game/events/core/Guild_EventHandler.h"

namespace vb {

namespace {

// The first ally with a matching region wins, and null means none lives there. The pointer leads
// into the stage's own list, which must not be reallocated while handlers hold it.
const AllyBaseData* AllyOf(const StageData& stage, Region region) {
    const auto& allies = stage._allies_data;
    auto it = std::find_if(allies.begin(), allies.end(), [region](const AllyBaseData& a) {
        return a.LocationRegion() == region;
    });
    return it == allies.end() ? nullptr : &*it;
}

std::unique_ptr<CoreTileEventHandler> MakeHandler(CoreTile& core, const StageData& stage,
                                                  int max_allies) {
    const AllyBaseData* ally = AllyOf(stage, core.GetRegion());
    switch (core.GetRegion()) {
        case Region::CHAMBER_OF_COMMERCE:
            return std::make_unique<ChamberOfCommerce_EventHandler>(core, stage, max_allies, ally);
        case Region::GUILD:
            return std::make_unique<Guild_EventHandler>(core, stage, max_allies, ally);
        default:
            return std::make_unique<CoreTileEventHandler>(core, stage, max_allies, ally);
    }
}

}  // namespace

CoreTileEvents::CoreTileEvents(Board& board, const StageData& stage, int max_allies) {
    for (CoreTile* core : board.CoreTiles()) {
        auto handler = MakeHandler(*core, stage, max_allies);
        // Taken before the move below, which leaves handler empty.
        handlers_.push_back(handler.get());
        core->SetEventHandler(std::move(handler));
    }
}

void CoreTileEvents::Enable(StageManager& sm, const SquareAnswers& screen) {
    for (CoreTileEventHandler* handler : handlers_)
        handler->Enable(sm, screen);
}

void CoreTileEvents::Disable() {
    for (CoreTileEventHandler* handler : handlers_)
        handler->Disable();
}

}  // namespace vb
