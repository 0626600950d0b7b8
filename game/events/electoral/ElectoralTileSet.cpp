/*
 * Gives each electoral square of a board its event handler, region check and label, and switches
 * them on and off together. Enable arms all three groups for the session load and ties the stage's
 * notifications to the board effects; Disable undoes both. The squares and the board must outlive
 * the set, whose controllers keep references to them.
 */
#include "game/events/electoral/ElectoralTileSet.h"

#include "game/board/Board.h"
#include "game/board/ElectoralTile.h"
#include "game/events/electoral/ElectoralTileEventHandler.h"
#include "game/stage/StageEffectManager.h"
#include "game/stage/StageManager.h"

namespace vb {

ElectoralTileSet::ElectoralTileSet(Board& board, ui::Templates& templates, ui::Node* labels) {
    for (ElectoralTile* tile : board.ElectoralTiles()) {
        auto handler = std::make_unique<ElectoralTileEventHandler>(*tile);
        // Taken before the move below empties the local pointer; the square then owns the handler
        // and handlers_ only borrows it.
        handlers_.push_back(handler.get());
        tile->SetEventHandler(std::move(handler));
        strongholds_.push_back(std::make_unique<StrongholdCtrl>(*tile, board));
        labels_.push_back(std::make_unique<ElectoralTileUICtrl>(templates, labels, *tile));
    }
}

// Members go in reverse order of declaration, so the effect subscriptions end before the
// notifications they listen to.
ElectoralTileSet::~ElectoralTileSet() = default;

void ElectoralTileSet::Enable(StageManager& sm, const SquareAnswers& screen,
                              StageEffectManager* effects) {
    for (ElectoralTileEventHandler* handler : handlers_)
        handler->Enable(sm, screen);
    for (auto& stronghold : strongholds_)
        stronghold->Enable(sm.OnSessionLoadedEvent);
    for (auto& label : labels_)
        label->Enable(sm.OnSessionLoadedEvent);
    // Cleared before the null check, so enabling again never plays an effect twice, and enabling
    // without a manager drops the earlier one.
    effects_.clear();
    if (effects == nullptr) return;
    effects_.push_back(notifications.OnOccuptTileEvent.Subscribe(
        [effects](ElectoralTile* tile) { effects->OccupyTile(*tile); }));
    effects_.push_back(notifications.OnUpgradeTileEvent.Subscribe(
        [effects](ElectoralTile* tile) { effects->UpgradeTile(*tile); }));
    effects_.push_back(notifications.OnGrabTileEvent.Subscribe(
        [effects](ElectoralTile* tile) { effects->GrabTile(*tile); }));
}

void ElectoralTileSet::Disable() {
    for (ElectoralTileEventHandler* handler : handlers_)
        handler->Disable();
    for (auto& stronghold : strongholds_)
        stronghold->Disable();
    for (auto& label : labels_)
        label->Disable();
    effects_.clear();
}

}  // namespace vb
