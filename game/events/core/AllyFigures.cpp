/*
 * Places a figure for each core with an ally and keeps its shown flag in step with who holds that
 * ally. The constructor builds a tree of root, core place and figure; Enable subscribes Refresh to
 * session loads and alliance changes, and Refresh recomputes every flag from both players' data.
 */
#include "game/events/core/AllyFigures.h"

#include "game/board/CoreTile.h"
#include "game/data/AllyBaseData.h"
#include "game/events/core/CoreTileEventHandler.h"
#include "game/events/core/CoreTileEvents.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"

namespace vb {

AllyFigures::AllyFigures(CoreTileEvents& cores) {
    for (CoreTileEventHandler* core : cores.Handlers()) {
        if (!core->HasAlly()) continue;
        BoardObject& place = root_.AddChild(core->tile.name());
        const TilePosition& p = core->tile.LocalPosition();
        place.localPosition = {p.x, p.y, p.z};
        BoardObject& figure = place.AddChild(core->ally->character_name());
        figure.localPosition = kOffset;
        // The handler and figures_ both point into the tree under root_, so these pointers are
        // valid only while this object lives.
        core->allyObj = &figure;
        figures_.push_back({core, core->ally, &figure});
    }
}

void AllyFigures::Enable(StageManager& sm, CoreTileEvents& cores) {
    // Set before subscribing, because Refresh reads the players through it.
    sm_ = &sm;
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { Refresh(); });
    alliance_ = cores.formAlliance().OnFormAllianceEvent.Subscribe(
        [this](const PlayerSessionDataManager&, const AllyBaseData&, AllianceStatus) {
            Refresh();
        });
}

void AllyFigures::Disable() {
    // The shown flags keep their last values after this.
    loaded_.Reset();
    alliance_.Reset();
}

Vector3 AllyFigures::Position(const Figure& figure) {
    // Sums two levels: a core at (2, 0, 1) puts its figure at (1.7, 0, 1.3).
    return figure.obj->parent()->localPosition + figure.obj->localPosition;
}

void AllyFigures::Refresh() {
    for (Figure& figure : figures_) {
        bool held = false;
        for (int i = 0; i < 2; ++i) {
            const PlayerSessionDataManager* pm = sm_->GetPlayerData(i);
            // A player without data counts as holding no ally.
            held = held || (pm != nullptr && pm->FindAlly(figure.ally));
        }
        figure.shown = !held;
    }
}

}  // namespace vb
