/*
 * Runs a visit to a district core as a chain of asks: a step raises an event, and whoever listens
 * calls a public method back to move on. DoEvent stores the candidates and enters
 * BaseCoreTileWorkflow, which leads to the first-visit record, the stay or EndEvent. The screen's
 * standing subscriptions are made at session load, those of the opponent and the tutorial agent
 * when their Setup methods switch them on. CanUpgrade fills the lists that SelectUpgradeTile
 * sends, so it has to run first.
 */
#include "game/events/core/CoreTileEventHandler.h"

#include "game/board/CoreTile.h"
#include "game/board/ElectoralTile.h"
#include "game/data/AllyBaseData.h"
#include "game/events/SquareAnswers.h"
#include "game/events/core/CoreGetBonusEvent.h"
#include "game/events/core/CoreGetSubsidyEvent.h"
#include "game/events/core/CoreTileAskListener.h"
#include "game/events/core/FormAllianceEvent.h"
#include "game/events/core/RecordRouteEvent.h"
#include "game/events/electoral/UpgradeTileEvent.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// How long an upgrade's effect plays before the event ends.
constexpr double kUpgradeEndDelay = 1.5;

}  // namespace

// Only references and pointers are kept, so the stage data and the ally must outlive the handler.
CoreTileEventHandler::CoreTileEventHandler(CoreTile& tile, const StageData& stage, int max_allies,
                                           const AllyBaseData* ally)
    : tile(tile), ally(ally), stage_(stage), max_allies_(max_allies) {}

CoreTileEventHandler::~CoreTileEventHandler() = default;

// Attaching to the stage.

void CoreTileEventHandler::AttachOpponent(const SquareAnswers& answers) {
    SetOpponentAI(answers.core);
}

void CoreTileEventHandler::AttachTutorial(const SquareAnswers& answers) {
    SetTutorialAgent(answers.core);
}

// Keeps just the listener's pointer; the asks are connected when the session has loaded, so the
// listener must still be alive then and for as long as the panels are in use.
void CoreTileEventHandler::Enable(StageManager& sm, const SquareAnswers& screen) {
    screen_ = screen.core;
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { OnSessionLoaded(); });
}

void CoreTileEventHandler::Disable() {
    loaded_.Reset();
    panels_.clear();
}

void CoreTileEventHandler::OnSessionLoaded() {
    tile.SetupRegionElectoralTiles_CP(stage_);
    // Dropped first, so that a second session load does not leave the screen connected twice and
    // answering each ask twice.
    panels_.clear();
    if (screen_ != nullptr) ListenAsks(*screen_, panels_);
}

// Who answers.

void CoreTileEventHandler::ListenAsks(CoreTileAskListener& listener,
                                      std::vector<Subscription>& into) {
    // The listener is captured by reference and must live as long as the subscriptions in into.
    // The ally and upgrade asks are not connected here: EndEvent clears them, so ShowAlly and
    // SelectUpgradeTile connect them anew just before raising them.
    into.push_back(OnRecordRouteEvent.Subscribe(
        [&listener](CoreTileEventHandler* eh, const std::string& coreName, int subsidy) {
            listener.Confirm_RouteRecord(eh, coreName, subsidy);
        }));
    into.push_back(
        StayAtCoreTileEvent.Subscribe([&listener](CoreTileEventHandler* eh, bool canUpgrade,
                                                  const AllyBaseData* a, AllianceStatus status) {
            listener.StayAtCoreTile(eh, canUpgrade, a, status);
        }));
}

void CoreTileEventHandler::Listen(std::vector<Subscription>& into, CoreTileAskListener* listener,
                                  bool setup) {
    // Clearing first makes repeated calls harmless: switching on twice leaves one set of
    // subscriptions, and switching off leaves none.
    into.clear();
    if (setup && listener != nullptr) ListenAsks(*listener, into);
}

void CoreTileEventHandler::SetupOpponentAIListeners(bool setup) {
    opponentListening_ = setup;
    Listen(opponent_, opponentAI_, setup);
}

void CoreTileEventHandler::SetupTutorialListeners(bool setup) {
    tutorialListening_ = setup;
    Listen(tutorial_, tutorialAgent_, setup);
    if (tutorialAgent_ != nullptr) tutorialAgent_->SetupListeners(this, setup);
}

// The opponent takes precedence when both flags are set. The result is null when neither is
// listening, or when the one listening was never given.
CoreTileAskListener* CoreTileEventHandler::Decider() const {
    if (opponentListening_) return opponentAI_;
    return tutorialListening_ ? tutorialAgent_ : nullptr;
}

// The event.

bool CoreTileEventHandler::Begin(StageManager*, PlayerSessionDataManager* P,
                                 PlayerSessionDataManager* O) {
    if (P == nullptr || O == nullptr) {
        Log::Error("No candidates for the event of " + tile.name());
        return false;
    }
    // Both pointers stay set after the event, which lets CurrentPlayer report the last candidate;
    // running_ alone tells whether an answer is accepted.
    P_ = P;
    O_ = O;
    running_ = true;
    return true;
}

bool CoreTileEventHandler::Running() const {
    if (running_) return true;
    Log::Error("No event of " + tile.name() + " is running to answer");
    return false;
}

void CoreTileEventHandler::DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                                   PlayerSessionDataManager* OppData,
                                   const std::vector<std::string>*) {
    if (Begin(SM, CurrentPlayerData, OppData)) BaseCoreTileWorkflow();
}

void CoreTileEventHandler::EndEvent() {
    // The panels and the deciders listen to these two only for the event that ends here.
    OnShowAllyEvent.Clear();
    OnSelectUpgradeTileEvent.Clear();
    SetupOpponentAIListeners(false);
    // Lowered before the base ends the event, so whatever that call sets off finds this one closed
    // and a late answer is refused.
    running_ = false;
    EventHandler::EndEvent();
}

void CoreTileEventHandler::BaseCoreTileWorkflow() {
    if (!Running()) return;
    // No steps left is a stop, 2 left is a pass. The result is stored because CheckStayAtCoreTile
    // needs it later, once the route record has been answered.
    _stay = P_->Steps_to_go() <= 0;
    // The first visit goes before the stop: a candidate stopping at an unrecorded core gets the
    // subsidy first, and the stay is left to CheckStayAtCoreTile.
    if (!P_->GetRouteRecord(tile.GetRegion())) {
        RecordRoute();
    } else if (_stay) {
        StayAtCoreTile();
    } else {
        EndEvent();
    }
}

// The record and the payment are done before the ask, so its listener merely reports them. Nothing
// here ends the event; it waits for the answer.
void CoreTileEventHandler::RecordRoute() {
    RecordRouteEvent::RecordRoute(*P_, tile);
    const int subsidy = GetSubsidy();
    OnRecordRouteEvent.Invoke(this, tile.Data().Core_name(), subsidy);
}

int CoreTileEventHandler::GetSubsidy() {
    return CoreGetSubsidyEvent::GetSubsidy(*P_, stage_);
}

int CoreTileEventHandler::GetBonus() {
    if (!Running()) return 0;
    return CoreGetBonusEvent::GetBonus(*P_, stage_);
}

void CoreTileEventHandler::CheckStayAtCoreTile() {
    if (!Running()) return;
    if (_stay) {
        StayAtCoreTile();
    } else {
        EndEvent();
    }
}

void CoreTileEventHandler::StayAtCoreTile() {
    if (HasAlly()) {
        // Also needed for its side effect: it fills the lists that SelectUpgradeTile sends if the
        // upgrade is chosen. The ask is raised even when this is false, since the alliance may
        // still be on offer.
        const bool canUpgrade = CanUpgrade();
        StayAtCoreTileEvent.Invoke(this, canUpgrade, ally, DetermineAllianceStatus());
    } else if (CanUpgrade()) {
        SelectUpgradeTile();
    } else {
        EndEvent();
    }
}

// Rebuilds both lists on each call and keeps them parallel, so the infos at an index belong to the
// square at that index. Given three squares, one of the opponent, one own that fails the check and
// one own that passes, each list ends with one entry.
bool CoreTileEventHandler::CanUpgrade() {
    _ownTiles.clear();
    _ownTilesInfo.clear();
    for (ElectoralTile* t : tile.GetRegionElectoralTiles()) {
        if (t->GetOwner() != P_->Player_idx()) continue;
        UpgradeTileEvent::Check check = UpgradeTileEvent::CheckCanUpgrade(*P_, *t);
        if (!check.can) continue;
        _ownTiles.push_back(t);
        _ownTilesInfo.push_back(std::move(check.infos));
    }
    return !_ownTiles.empty();
}

void CoreTileEventHandler::SelectUpgradeTile() {
    if (!Running()) return;
    // At a core with an ally the core panel listens; otherwise the stage screen's upgrade
    // panel does, connected here for either candidate so that the offer always has a panel.
    if (!HasAlly() && screen_ != nullptr) {
        CoreTileAskListener* screen = screen_;
        // A single slot and not a list: a new offer's subscription takes the place of the previous
        // one.
        upgradePanel_ = OnSelectUpgradeTileEvent.Subscribe(
            [screen](CoreTileEventHandler* eh, const TileList& tiles, const InfoList& infos) {
                screen->SelectUpgradeTile(eh, tiles, infos);
            });
    }
    if (CoreTileAskListener* decider = Decider()) {
        // Stored with the decider's other subscriptions, so switching that decider off drops this
        // one too.
        auto& into = opponentListening_ ? opponent_ : tutorial_;
        into.push_back(OnSelectUpgradeTileEvent.Subscribe(
            [decider](CoreTileEventHandler* eh, const TileList& tiles, const InfoList& infos) {
                decider->SelectUpgradeTile(eh, tiles, infos);
            }));
    }
    OnSelectUpgradeTileEvent.Invoke(this, _ownTiles, _ownTilesInfo);
}

// The order of the tests matters: holding the ally is checked before the limit, so a candidate
// with a full list can still break. With a limit of 2, this ally and one other give CAN_BREAK, two
// others give CANNOT_FORM, and one other gives CAN_FORM unless the opponent holds this ally.
CoreTileEventHandler::AllianceStatus CoreTileEventHandler::DetermineAllianceStatus() const {
    if (ally == nullptr || P_ == nullptr || O_ == nullptr) return AllianceStatus::CANNOT_FORM;
    if (P_->FindAlly(ally)) return AllianceStatus::CAN_BREAK;
    if (P_->GetAlliesCount() >= max_allies_) return AllianceStatus::CANNOT_FORM;
    if (O_->FindAlly(ally)) return AllianceStatus::CANNOT_FORM;
    return AllianceStatus::CAN_FORM;
}

void CoreTileEventHandler::ShowAlly() {
    if (!Running() || !HasAlly()) return;
    if (CoreTileAskListener* decider = Decider()) {
        auto& into = opponentListening_ ? opponent_ : tutorial_;
        into.push_back(OnShowAllyEvent.Subscribe(
            [decider](CoreTileEventHandler* eh, const AllyBaseData* a, AllianceStatus status) {
                decider->Form_Break_Alliance(eh, a, status);
            }));
    }
    // The status is worked out again here, not carried over from the stay ask.
    OnShowAllyEvent.Invoke(this, ally, DetermineAllianceStatus());
}

void CoreTileEventHandler::Upgrade(ElectoralTile* target, int level) {
    // A null target is ignored without ending the event, which keeps waiting for an answer.
    if (!Running() || target == nullptr) return;
    UpgradeTileEvent::Upgrade(*P_, *target, level);
    EndEventAfterDelay(kUpgradeEndDelay);
}

// Acts on the status the caller hands in and does not determine it again. CANNOT_FORM leaves the
// allies as they are but still leads to the end of the event.
void CoreTileEventHandler::FormAlliance(const AllyBaseData* a, AllianceStatus status) {
    if (!Running() || a == nullptr) return;
    FormAllianceEvent::FormAlliance(*P_, *a, status);
    EndEventAfterDelay();
}

}  // namespace vb
