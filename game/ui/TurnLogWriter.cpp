/*
 * Turns board events into lines of text for the turn log. Enable waits for a session load, and
 * Attach then goes through the board's tiles and subscribes to what each one's event handler can
 * report, plus the shared vote bank notices and the alliances. The callbacks build their line when
 * the event fires, so owner, level and candidate on turn are those of that moment. The
 * subscriptions made by Attach live together in squares_, and clearing it stops them all.
 */
#include "game/ui/TurnLogWriter.h"

#include <fmt/format.h>

#include "game/board/Board.h"
#include "game/board/ElectoralTile.h"
#include "game/data/AllyBaseData.h"
#include "game/events/SquareNames.h"
#include "game/events/core/FormAllianceEvent.h"
#include "game/events/destiny/DestinyTileEventHandler.h"
#include "game/events/electoral/ElectoralTileEventHandler.h"
#include "game/events/electoral/ElectoralTileNotifications.h"
#include "game/events/hq/HeadquarterEventHandler.h"
#include "game/events/supervisor/SupervisorEventHandler.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "game/stage/StageSessionDataManager.h"
#include "game/stage/TurnLog.h"
#include "game/ui/MoneyPopLabelCtrl.h"

namespace vb {

TurnLogWriter::TurnLogWriter(TurnLog& log, const StageData& stage, Board& board,
                             const StageSessionDataManager& session, FormAllianceEvent& alliance)
    : log_(log), stage_(stage), board_(board), session_(session), alliance_(alliance) {}

void TurnLogWriter::Enable(StageManager& sm) {
    // Nothing is attached here: a session that was loaded before this call is not listened to
    // until the next load.
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { Attach(); });
}

void TurnLogWriter::Disable() {
    loaded_.Reset();
    squares_.clear();
}

void TurnLogWriter::Attach() {
    // Runs on every session load; without dropping the old subscriptions each event would be
    // written twice after a second load.
    squares_.clear();
    // Lets a region told as a stronghold in the last session be told again in this one.
    strongholds_.clear();
    for (const auto& tile : board_.Tiles())
        AttachSquare(*tile);
    // With no notifications instance, occupying, grabbing and upgrading leave no lines, while the
    // rest still does.
    if (auto* notices = ElectoralTileNotifications::self()) {
        squares_.push_back(notices->OnOccuptTileEvent.Subscribe([this](ElectoralTile* tile) {
            Add(fmt::format("{} 佔領了 {}", Candidate(tile->GetOwner()), Name(*tile)));
        }));
        squares_.push_back(notices->OnGrabTileEvent.Subscribe([this](ElectoralTile* tile) {
            const int owner = tile->GetOwner();
            // The tile's owner is named as the one who grabbed it, and the other candidate as the
            // one who lost it. 1 - owner swaps the indices 0 and 1, so owner 0 gives loser 1; it
            // works for no other values.
            Add(fmt::format("{} 從 {} 手中拔樁 {}", Candidate(owner), Candidate(1 - owner),
                            Name(*tile)));
        }));
        squares_.push_back(notices->OnUpgradeTileEvent.Subscribe([this](ElectoralTile* tile) {
            Add(fmt::format("{} 把 {} 升到 {} 級", Candidate(tile->GetOwner()), Name(*tile),
                            tile->GetLevel()));
        }));
    }
    squares_.push_back(alliance_.OnFormAllianceEvent.Subscribe(
        [this](const PlayerSessionDataManager& P, const AllyBaseData& ally, AllianceStatus status) {
            const std::string& who = Candidate(P.Player_idx());
            // CAN_FORM by itself writes nothing: the ally must also be found with the candidate.
            // CAN_BREAK needs no such lookup.
            if (status == AllianceStatus::CAN_FORM && P.FindAlly(&ally))
                Add(fmt::format("{} 與 {} 結盟", who, ally.character_name()));
            if (status == AllianceStatus::CAN_BREAK)
                Add(fmt::format("{} 與 {} 解除盟約", who, ally.character_name()));
        }));
}

// The handler's type decides which events are subscribed. A tile with no handler, or one of
// another kind, fails every cast and is left out. Some callbacks keep a reference to the tile, so
// the tiles must outlive the subscriptions in squares_.
void TurnLogWriter::AttachSquare(Tile& tile) {
    EventHandler* handler = tile.GetEventHandler();
    if (auto* vote = dynamic_cast<ElectoralTileEventHandler*>(handler)) {
        squares_.push_back(vote->OnTrespassEvent.Subscribe(
            [this, &tile](ElectoralTileEventHandler*, int money, int) {
                // The payer is the candidate on turn, not the tile's owner; the amount comes with
                // the event.
                Add(fmt::format("{} 在 {} 付了 {} 過路費", OnTurn(), Name(tile),
                                MoneyPopLabelCtrl::MoneyUnitForm(money)));
            }));
        // Unchecked cast: it relies on this kind of handler sitting on electoral tiles alone.
        auto& square = static_cast<ElectoralTile&>(tile);
        squares_.push_back(square.OnSetStrongholdEvent.Subscribe([this, &square] {
            // insert reports true just for the first square of a region; when a second square of
            // the same region raises the event, the line is already written and this returns.
            if (!strongholds_.insert(square.GetRegion()).second) return;
            Add(fmt::format("{} 拿下 {} 的每個票倉，成了鐵票倉", Candidate(square.GetOwner()),
                            SquareNames::District(square, stage_)));
        }));
    } else if (auto* destiny = dynamic_cast<DestinyTileEventHandler*>(handler)) {
        squares_.push_back(destiny->OnDestinyResultEvent.Subscribe(
            [this](DestinyTileEventHandler*, const std::string& title, const DestinyResult&) {
                Add(fmt::format("{} 遇上命運事件「{}」", OnTurn(), title));
            }));
    } else if (auto* supervisor = dynamic_cast<SupervisorEventHandler*>(handler)) {
        squares_.push_back(supervisor->OnSupervisorEvent.Subscribe(
            [this, &tile](SupervisorEventHandler*, Supervisor::Feature feature) {
                // Detention and release get a line; any other feature passes silently.
                if (feature == Supervisor::Feature::Detention)
                    Add(fmt::format("{} 在 {} 被監察官留置", OnTurn(), Name(tile)));
                if (feature == Supervisor::Feature::Release) Add(fmt::format("{} 獲釋", OnTurn()));
            }));
    } else if (auto* hq = dynamic_cast<HeadquarterEventHandler*>(handler)) {
        squares_.push_back(
            hq->OnRouteCompleteEvent.Subscribe([this](HeadquarterEventHandler*, int subsidy) {
                Add(fmt::format("{} 跑完競選行程，領到 {} 補助", OnTurn(),
                                MoneyPopLabelCtrl::MoneyUnitForm(subsidy)));
            }));
    }
}

const std::string& TurnLogWriter::OnTurn() const {
    // Asked at the time of the event, so the name follows the turn without any subscription to
    // turn changes.
    return Candidate(session_.WhoseTurn());
}

const std::string& TurnLogWriter::Candidate(int idx) const {
    return SquareNames::Candidate(idx, stage_);
}

std::string TurnLogWriter::Name(const Tile& tile) const {
    return SquareNames::Name(tile, stage_);
}

void TurnLogWriter::Add(std::string line) {
    log_.Add(std::move(line));
}

}  // namespace vb
