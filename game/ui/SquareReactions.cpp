/*
 * Turns game events into short timed looks that the window reads through Live and Progress. Enable
 * waits for a session load, then takes the valley's present state and subscribes to the tile and
 * turn events; each event ends in Add, which sets the length and delay. Valley changes have no
 * event of their own here, so they are found by comparing states at turn starts and ends.
 */
#include "game/ui/SquareReactions.h"

#include "game/audio/SFXPlayer.h"
#include "game/board/Board.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "game/events/electoral/ElectoralTileNotifications.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/StageManager.h"

namespace vb {

SquareReactions::SquareReactions(const Scheduler& clock, const Board& board)
    : board_(board), looks_(clock) {}

void SquareReactions::Enable(StageManager& sm, ElectoralTileNotifications& notices,
                             Event<bool>& skip) {
    skipped_ = skip.Subscribe([this](bool on) { Skip(on); });
    // What a loaded stage already holds is not news.
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this, &sm, &notices] {
        // Looks and the valley's state are reset before the listeners are added. Clearing notices_
        // drops the subscriptions of an earlier load, so a second load does not start each
        // reaction twice.
        looks_.Clear();
        TakeValley();
        notices_.clear();
        notices_.push_back(
            notices.OnOccuptTileEvent.Subscribe([this](ElectoralTile* tile) { Plant(*tile); }));
        notices_.push_back(
            notices.OnUpgradeTileEvent.Subscribe([this](ElectoralTile* tile) { Grow(*tile); }));
        notices_.push_back(
            notices.OnGrabTileEvent.Subscribe([this](ElectoralTile* tile) { Flip(*tile); }));
        for (ElectoralTile* tile : board_.ElectoralTiles())
            notices_.push_back(
                tile->OnSetStrongholdEvent.Subscribe([this, tile] { Light(*tile); }));
        turn_ = sm.OnPlayersTurnEvent.Subscribe([this](int) { CheckValley(); });
        turnEnd_ = sm.EndPlayersTurnEvent.Subscribe([this](int) { CheckValley(); });
    });
}

// Ends the subscriptions; looks already added are left to play out.
void SquareReactions::Disable() {
    loaded_.Reset();
    turn_.Reset();
    turnEnd_.Reset();
    skipped_.Reset();
    notices_.clear();
}

// Entries run from oldest to newest, so the last match overwrites the earlier ones.
double SquareReactions::Progress(const Tile& tile, Kind kind) {
    double progress = -1;
    for (const Entry& e : looks_.Live())
        if (e.what.tile == &tile && e.what.kind == kind) progress = e.Progress(looks_.Now());
    return progress;
}

void SquareReactions::Flip(const Tile& tile) {
    Add(tile, Kind::Flip, kFlipSeconds);
    if (SFXPlayer* sfx = SFXPlayer::self()) sfx->PlayEffect(kGrabSound);
}

void SquareReactions::Light(const Tile& tile) {
    const double now = looks_.Now();
    // Squares lit at the same clock reading form one group. Three of them get the delays 0, 0.08
    // and 0.16 seconds; at a new reading the count starts again from 0.
    if (now != lightsAt_) {
        lightsAt_ = now;
        lightsNow_ = 0;
    }
    Add(tile, Kind::Light, kLightSeconds, kLightStep * lightsNow_++);
}

void SquareReactions::CheckValley() {
    for (DragonValleyTile* tile : board_.DVTiles()) {
        const DVStatus now = tile->GetThisStatus();
        // A tile not seen before counts as NOTHING, so a monster already on it comes in with a
        // puff.
        DVStatus& before = valley_.try_emplace(tile, DVStatus::NOTHING).first->second;
        if (now == before) continue;
        if (now == DVStatus::MONSTER) Add(*tile, Kind::MonsterIn, kPuffSeconds);
        if (before == DVStatus::MONSTER) Add(*tile, Kind::MonsterOut, kPuffSeconds);
        // Every change is remembered, but only a monster's coming or going adds a look; NOTHING to
        // CRYSTAL adds none.
        before = now;
    }
}

void SquareReactions::TakeValley() {
    valley_.clear();
    for (DragonValleyTile* tile : board_.DVTiles())
        valley_[tile] = tile->GetThisStatus();
}

void SquareReactions::Add(const Tile& tile, Kind kind, double seconds, double delay) {
    // A skipped turn goes at the pace its steps go.
    const double pace = skip_ ? PlayerMoveCtrl::kSkipSpeed / PlayerMoveCtrl::kNormalSpeed : 1.0;
    // Length and delay shrink by the same factor, so the squares of a stronghold keep their
    // spacing relative to each look.
    looks_.Add({&tile, kind}, seconds * pace, delay * pace);
}

}  // namespace vb
