/*
 * Runs the headquarters event as a chain of steps: route completion, ability upgrade, square
 * upgrade, end. DoEvent picks the first step; a step with something to offer raises an event and
 * returns, and the chain goes on only when a listener calls back a public operation. A step with
 * nothing to offer moves on by itself. P_ and _stay, set by DoEvent, carry the candidate and the
 * stop-or-pass choice across those callbacks. The screen, the opponent and the tutorial agent
 * listen through separate subscription sets, so each can be attached or dropped alone.
 */
#include "game/events/hq/HeadquarterEventHandler.h"

#include "game/board/ElectoralTile.h"
#include "game/board/HQTile.h"
#include "game/data/StageData.h"
#include "game/events/SquareAnswers.h"
#include "game/events/electoral/UpgradeTileEvent.h"
#include "game/events/hq/DeleteMonsterRecordEvent.h"
#include "game/events/hq/HQGetBonusEvent.h"
#include "game/events/hq/HQGetSubsidyEvent.h"
#include "game/events/hq/HeadquarterAskListener.h"
#include "game/events/hq/RouteCompleteEvent.h"
#include "game/events/hq/UpgradeAbilityEvent.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "game/stage/StageSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// How long an upgrade's effect plays before the event ends.
constexpr double kUpgradeEndDelay = 1.5;

}  // namespace

HeadquarterEventHandler::HeadquarterEventHandler(HQTile& tile, const StageData& stage,
                                                 const StageSessionDataManager& session,
                                                 int ability_max_level)
    : tile(tile), stage_(stage), session_(session), ability_max_level_(ability_max_level) {}

HeadquarterEventHandler::~HeadquarterEventHandler() = default;

// Only stores the listener; it hears nothing until SetupOpponentAIListeners(true) subscribes it.
void HeadquarterEventHandler::AttachOpponent(const SquareAnswers& answers) {
    SetOpponentAI(answers.headquarters);
}

void HeadquarterEventHandler::AttachTutorial(const SquareAnswers& answers) {
    SetTutorialAgent(answers.headquarters);
}

void HeadquarterEventHandler::Enable(StageManager& sm, const SquareAnswers& screen) {
    screen_answers_ = screen.headquarters;
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { OnSessionLoaded(); });
}

// Dropping loaded_ as well keeps a later session load from attaching the screen again. The
// opponent's and the tutorial's subscriptions are left as they are.
void HeadquarterEventHandler::Disable() {
    loaded_.Reset();
    screen_.Reset();
}

void HeadquarterEventHandler::OnSessionLoaded() {
    Listen(screen_, screen_answers_, true);
}

void HeadquarterEventHandler::Listening::Reset() {
    routeComplete.Reset();
    upgradeTile.Reset();
    upgradeAbility.Reset();
}

void HeadquarterEventHandler::Listen(Listening& into, HeadquarterAskListener* listener,
                                     bool setup) {
    // Reset comes first, so a repeated setup replaces the old subscriptions instead of answering
    // twice, and setup false or a null listener simply detaches.
    into.Reset();
    if (!setup || listener == nullptr) return;
    // The callbacks capture the listener itself, so a listener set later takes effect only at the
    // next Listen, and this one must live until its subscriptions are reset.
    into.routeComplete =
        OnRouteCompleteEvent.Subscribe([listener](HeadquarterEventHandler* eh, int subsidy) {
            listener->RouteComplete(eh, subsidy);
        });
    into.upgradeTile = OnSelectUpgradeTileEvent.Subscribe(
        [listener](HeadquarterEventHandler* eh, const TileList& tiles, const InfoList& infos) {
            listener->SelectUpgradeTile(eh, tiles, infos);
        });
    into.upgradeAbility = OnSelectUpgradeAbilityEvent.Subscribe(
        [listener](HeadquarterEventHandler* eh) { listener->SelectUpgradeAbility(eh); });
}

void HeadquarterEventHandler::SetupOpponentAIListeners(bool setup) {
    Listen(opponent_, opponentAI_, setup);
}

void HeadquarterEventHandler::SetupTutorialListeners(bool setup) {
    Listen(tutorial_, tutorialAgent_, setup);
    // Told after the subscriptions have changed: on true the agent is already attached, on false
    // already detached.
    if (tutorialAgent_ != nullptr) tutorialAgent_->SetupListeners(this, setup);
}

bool HeadquarterEventHandler::Running() const {
    if (P_ != nullptr) return true;
    Log::Error("No event of " + tile.name() + " is running to answer");
    return false;
}

void HeadquarterEventHandler::DoEvent(StageManager*, PlayerSessionDataManager* CurrentPlayerData,
                                      PlayerSessionDataManager*, const std::vector<std::string>*) {
    P_ = CurrentPlayerData;
    // Kept for CheckStayAtHQTile, which may run much later from a panel's callback. With 2 steps
    // to go the candidate is only passing, so _stay is false and no square upgrade is offered.
    _stay = P_->Steps_to_go() == 0;
    if (P_->GetRouteComplete()) {
        RouteComplete();
    } else {
        SelectUpgradeAbility();
    }
}

void HeadquarterEventHandler::RouteComplete() {
    if (!Running()) return;
    RouteCompleteEvent::RouteComplete(*P_);
    DeleteMonsterRecordEvent::DeleteMonsterRecord(*P_);
    abilityRecover.AbilityRecover(*P_);
    // Paid before the event is raised, so listeners see the new balance. Nothing follows the event
    // here: a listener has to call SelectUpgradeAbility to carry on.
    const int subsidy = GetSubsidy();
    OnRouteCompleteEvent.Invoke(this, subsidy);
}

// Each call pays. RouteComplete already makes one, so calling this again for the same route would
// pay the subsidy twice.
int HeadquarterEventHandler::GetSubsidy() {
    return Running() ? HQGetSubsidyEvent::GetSubsidy(*P_, stage_) : 0;
}

int HeadquarterEventHandler::GetBonus() {
    return Running() ? HQGetBonusEvent::GetBonus(*P_, stage_) : 0;
}

// Reads P_ without a check, so callers test Running first. Only candidate 0 gets the offer. Points
// equal to the price are enough, and one ability below the top level will do; with none, or all at
// the top, the answer is false.
bool HeadquarterEventHandler::CanOfferAbilityUpgrade() const {
    if (P_->Player_idx() != 0) return false;
    if (P_->BlackMarketPoint() < stage_.Ability_upgrade_blackMarketPoints()) return false;
    for (int i = 0; i < P_->GetAbilityCount(); ++i)
        if (P_->GetAbilityLevel(i) < ability_max_level_) return true;
    return false;
}

void HeadquarterEventHandler::SelectUpgradeAbility() {
    if (!Running()) return;
    if (CanOfferAbilityUpgrade()) {
        OnSelectUpgradeAbilityEvent.Invoke(this);
        return;
    }
    // Without an offer nobody will call back, so the chain moves on from here.
    CheckStayAtHQTile();
}

void HeadquarterEventHandler::UpgradeAbility(int idx) {
    if (!Running()) return;
    UpgradeAbilityEvent::UpgradeAbility(*P_, idx, stage_.Ability_upgrade_blackMarketPoints());
    CheckStayAtHQTile();
}

void HeadquarterEventHandler::CheckStayAtHQTile() {
    if (_stay) {
        SelectUpgradeTile();
    } else {
        EndEvent();
    }
}

// Appends without clearing, and the result tells whether ownTiles holds anything, so both lists
// must come in empty. They stay in step: ownTilesInfo[i] belongs to ownTiles[i]. If the candidate
// owns three squares and can afford a level only on the third, each list gets one entry, at index
// 0. Needs a running event, as P_ is read unchecked.
bool HeadquarterEventHandler::CanUpgrade(TileList& ownTiles, InfoList& ownTilesInfo) const {
    for (ElectoralTile* t : session_.GetElectoralTilesCollection()) {
        if (t->GetOwner() != P_->Player_idx()) continue;
        UpgradeTileEvent::Check check = UpgradeTileEvent::CheckCanUpgrade(*P_, *t);
        if (!check.can) continue;
        ownTiles.push_back(t);
        ownTilesInfo.push_back(std::move(check.infos));
    }
    return !ownTiles.empty();
}

void HeadquarterEventHandler::SelectUpgradeTile() {
    if (!Running()) return;
    TileList tiles;
    InfoList infos;
    if (!CanUpgrade(tiles, infos)) {
        EndEventAfterDelay();
        return;
    }
    // Both lists are locals passed by reference, so a listener that answers after this call
    // returns has to copy what it needs.
    OnSelectUpgradeTileEvent.Invoke(this, tiles, infos);
}

void HeadquarterEventHandler::UpgradeTile(ElectoralTile* tile, int level) {
    // A null square is ignored and the event stays open for another answer.
    if (!Running() || tile == nullptr) return;
    UpgradeTileEvent::Upgrade(*P_, *tile, level);
    EndEventAfterDelay(kUpgradeEndDelay);
}

}  // namespace vb
