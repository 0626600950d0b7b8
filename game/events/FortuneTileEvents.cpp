/*
 * Walks the board twice, at different times: the constructor picks a handler by tile type and
 * hands it to the tile, and Enable later connects those handlers to the stage and its answers.
 * Nothing is kept here but a reference to the board, so the board must outlive this object.
 */
#include "game/events/FortuneTileEvents.h"

#include "game/board/Board.h"
#include "game/board/DestinyTile.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/SupervisorTile.h"
#include "game/events/destiny/DestinyTileEventHandler.h"
#include "game/events/dragonvalley/DragonValleyEventHandler.h"
#include "game/events/supervisor/SupervisorEventHandler.h"

namespace vb {

FortuneTileEvents::FortuneTileEvents(Board& board, Random& random) : board_(board) {
    for (const auto& tile : board.Tiles()) {
        // Each static_cast relies on the tile type matching the tile's class; nothing checks it at
        // run time. A new kind needs a case here and in Enable, or it gets no handler from here or
        // is never enabled.
        switch (tile->GetTileType()) {
            case TileType::DESTINY:
                tile->SetEventHandler(std::make_unique<DestinyTileEventHandler>(
                    static_cast<DestinyTile&>(*tile), random));
                break;
            case TileType::SUPERVISOR:
                tile->SetEventHandler(
                    std::make_unique<SupervisorEventHandler>(static_cast<SupervisorTile&>(*tile)));
                break;
            case TileType::DRAGONVALLEY:
                tile->SetEventHandler(std::make_unique<DragonValleyEventHandler>(
                    static_cast<DragonValleyTile&>(*tile)));
                break;
            default:
                break;
        }
    }
}

void FortuneTileEvents::Enable(StageManager& sm, const SquareAnswers& screen) {
    for (const auto& tile : board_.Tiles()) {
        switch (tile->GetTileType()) {
            case TileType::DESTINY:
            case TileType::SUPERVISOR:
            case TileType::DRAGONVALLEY:
                // The handler is looked up afresh on the tile, so one replaced since construction
                // is the one enabled; a tile without a handler is skipped.
                if (EventHandler* handler = tile->GetEventHandler()) handler->Enable(sm, screen);
                break;
            default:
                break;
        }
    }
}

}  // namespace vb
