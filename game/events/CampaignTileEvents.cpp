/*
 * Builds the handlers of the campaign's squares and switches them on and off together. The two
 * sets are built in the initializer list, then the constructor body makes the headquarters handler
 * and gives it to its tile. Enable and Disable pass the call to each part, leaving out the
 * headquarters when hq_ is null.
 */
#include "game/events/CampaignTileEvents.h"

#include "game/board/Board.h"
#include "game/board/HQTile.h"
#include "game/data/GameData.h"
#include "game/events/hq/HeadquarterEventHandler.h"

namespace vb {

CampaignTileEvents::CampaignTileEvents(Board& board, const StageData& stage, const GameData& data,
                                       const StageSessionDataManager& session,
                                       ui::Templates& templates, ui::Node* labels)
    : electoral_(board, templates, labels), cores_(board, stage, data.Max_allies()) {
    HQTile* tile = board.GetHQTile();
    if (tile == nullptr) return;
    auto hq =
        std::make_unique<HeadquarterEventHandler>(*tile, stage, session, data.Ability_max_level());
    // Taken before the move empties hq. The tile owns the handler, so hq_ is valid only while the
    // tile keeps it.
    hq_ = hq.get();
    tile->SetEventHandler(std::move(hq));
}

CampaignTileEvents::~CampaignTileEvents() = default;

void CampaignTileEvents::Enable(StageManager& sm, const SquareAnswers& screen,
                                StageEffectManager* effects) {
    electoral_.Enable(sm, screen, effects);
    cores_.Enable(sm, screen);
    if (hq_ != nullptr) hq_->Enable(sm, screen);
}

void CampaignTileEvents::Disable() {
    electoral_.Disable();
    cores_.Disable();
    if (hq_ != nullptr) hq_->Disable();
}

}  // namespace vb
