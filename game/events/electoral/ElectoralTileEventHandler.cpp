/*
 * Runs the event of an electoral square, where the owner decides what a stopping candidate meets.
 * DoEvent stores both players and branches to an offer to occupy, upgrade or grab, or to a
 * trespass. The checks and changes themselves are left to the tile event classes; this handler
 * passes their figures to the listeners. An accepted offer comes back as a call to Occupy, Grab or
 * Upgrade, which applies it and schedules the end. An offer that cannot be made ends the event
 * after a delay without asking.
 */
#include "game/events/electoral/ElectoralTileEventHandler.h"

#include "game/board/ElectoralTile.h"
#include "game/events/SquareAnswers.h"
#include "game/events/electoral/ElectoralTileAskListener.h"
#include "game/events/electoral/GrabTileEvent.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/events/electoral/TrespassTileEvent.h"
#include "game/events/electoral/UpgradeTileEvent.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// How long an upgrade's effect plays before the event ends.
constexpr double kUpgradeEndDelay = 1.5;

}  // namespace

ElectoralTileEventHandler::~ElectoralTileEventHandler() = default;

void ElectoralTileEventHandler::AttachOpponent(const SquareAnswers& answers) {
    SetOpponentAI(answers.electoral);
}

void ElectoralTileEventHandler::AttachTutorial(const SquareAnswers& answers) {
    SetTutorialAgent(answers.electoral);
}

void ElectoralTileEventHandler::Enable(StageManager& sm, const SquareAnswers& screen) {
    screen_answers_ = screen.electoral;
    // Only the session load attaches the screen's listener, so there are no asks to it before
    // that.
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { OnSessionLoaded(); });
}

void ElectoralTileEventHandler::Disable() {
    loaded_.Reset();
    screen_.Reset();
}

void ElectoralTileEventHandler::OnSessionLoaded() {
    Listen(screen_, screen_answers_, true);
}

void ElectoralTileEventHandler::Listening::Reset() {
    occupyGrab.Reset();
    upgrade.Reset();
    trespass.Reset();
}

void ElectoralTileEventHandler::Listen(Listening& into, ElectoralTileAskListener* listener,
                                       bool setup) {
    // Old subscriptions go first, so a repeated setup does not make the listener get the same ask
    // twice. With setup false this is all that happens.
    into.Reset();
    if (!setup || listener == nullptr) return;
    // The callbacks hold the bare listener pointer, so the listener must outlive these
    // subscriptions.
    into.occupyGrab = OnAsk_Occupy_GrabEvent.Subscribe(
        [listener](ElectoralTileEventHandler* eh, ElectoralTile* tile, int money, int pop,
                   bool occupy) { listener->Ask_Occupy_Grab(eh, tile, money, pop, occupy); });
    into.upgrade = OnAskUpgradeEvent.Subscribe(
        [listener](ElectoralTileEventHandler* eh, const TileList& tiles, const InfoList& infos) {
            listener->AskUpgrade(eh, tiles, infos);
        });
    into.trespass =
        OnTrespassEvent.Subscribe([listener](ElectoralTileEventHandler* eh, int money, int pop) {
            listener->Confirm_Trespass(eh, money, pop);
        });
}

void ElectoralTileEventHandler::SetupOpponentAIListeners(bool setup) {
    Listen(opponent_, opponentAI_, setup);
}

void ElectoralTileEventHandler::SetupTutorialListeners(bool setup) {
    Listen(tutorial_, tutorialAgent_, setup);
    // The agent hears of both start and end, even when the call above has only detached it.
    if (tutorialAgent_ != nullptr) tutorialAgent_->SetupListeners(this, setup);
}

void ElectoralTileEventHandler::DoEvent(StageManager* SM,
                                        PlayerSessionDataManager* CurrentPlayerData,
                                        PlayerSessionDataManager* OppData,
                                        const std::vector<std::string>*) {
    // Stored because the answers come in later calls. P_ is read without a check just below, and a
    // trespass reads O_ as well, so the caller must pass both players.
    SM_ = SM;
    P_ = CurrentPlayerData;
    O_ = OppData;
    // Only passing: a vote bank acts on a stop.
    if (P_->Steps_to_go() > 0) {
        EndEvent();
        return;
    }
    // -1 means that nobody owns the square. With candidate 0 stopping, owner 0 leads to an
    // upgrade, and owner 1 to a grab or a trespass depending on the shield.
    const int owner = _tile.GetOwner();
    if (owner == -1) {
        AskOccupy();
    } else if (owner == P_->Player_idx()) {
        AskUpgrade();
    } else if (P_->HasShield()) {
        // The shield is ended before the offer is checked, so it is used up even when AskGrab
        // finds that no grab is possible.
        if (SM_ != nullptr)
            SM_->CurrentPlayerEndAbility(PlayerSessionDataManager::kShieldAbilityName);
        AskGrab();
    } else {
        Trespass();
    }
}

void ElectoralTileEventHandler::EndEvent() {
    // The opponent's listener is attached for one event at a time, so it is detached before the
    // base class ends this one. The tutorial's and the screen's subscriptions are left alone.
    SetupOpponentAIListeners(false);
    EventHandler::EndEvent();
}

void ElectoralTileEventHandler::AskOccupy() {
    const TileOffer offer = OccupyTileEvent::CheckCanOccupy(*P_, _tile);
    if (!offer.can) {
        EndEventAfterDelay();
        return;
    }
    // Occupying and grabbing share this event; the last argument is true here and false in
    // AskGrab, and tells the listener which answer to call.
    OnAsk_Occupy_GrabEvent.Invoke(this, &_tile, offer.money, offer.pop, true);
}

void ElectoralTileEventHandler::Trespass() {
    const auto [money, pop] = TrespassTileEvent::Trespass(*P_, *O_, _tile);
    // A trespass offers no choice, so the listeners get only the amounts. Nothing here schedules
    // the end, and the event stays open until EndEvent is called.
    OnTrespassEvent.Invoke(this, money, pop);
}

void ElectoralTileEventHandler::AskGrab() {
    // The check for a grab needs both players, so a missing one is caught before O_ is
    // dereferenced.
    if (!Running(&_tile)) return;
    const TileOffer offer = GrabTileEvent::CheckCanGrab(*P_, *O_, _tile);
    if (!offer.can) {
        EndEventAfterDelay();
        return;
    }
    OnAsk_Occupy_GrabEvent.Invoke(this, &_tile, offer.money, offer.pop, false);
}

void ElectoralTileEventHandler::AskUpgrade() {
    UpgradeTileEvent::Check check = UpgradeTileEvent::CheckCanUpgrade(*P_, _tile);
    if (!check.can) {
        EndEventAfterDelay();
        return;
    }
    // The ask takes lists in which each square has its own list of upgrade infos at the same
    // position. A stop offers only the square itself, so both lists have one entry.
    OnAskUpgradeEvent.Invoke(this, TileList{&_tile}, InfoList{std::move(check.infos)});
}

// An answer needs both players and a square; if one is missing, it is logged and changes nothing.
bool ElectoralTileEventHandler::Running(const ElectoralTile* tile) const {
    if (P_ != nullptr && O_ != nullptr && tile != nullptr) return true;
    Log::Error("No event of " + _tile.name() + " is running to answer");
    return false;
}

void ElectoralTileEventHandler::Occupy(ElectoralTile* tile, int cost_money, int gain_pop) {
    if (!Running(tile)) return;
    // The amounts are applied as the answer gives them and are not worked out again here.
    OccupyTileEvent::Occupy(*P_, *tile, cost_money, gain_pop);
    EndEventAfterDelay();
}

void ElectoralTileEventHandler::Grab(ElectoralTile* tile, int cost_money, int grab_pop) {
    if (!Running(tile)) return;
    GrabTileEvent::Grab(*P_, *O_, *tile, cost_money, grab_pop);
    EndEventAfterDelay();
}

void ElectoralTileEventHandler::Upgrade(ElectoralTile* tile, int level) {
    if (!Running(tile)) return;
    UpgradeTileEvent::Upgrade(*P_, *tile, level);
    // The upgrade is applied at once and only the end of the event waits longer; Occupy and Grab
    // use the default delay.
    EndEventAfterDelay(kUpgradeEndDelay);
}

}  // namespace vb
