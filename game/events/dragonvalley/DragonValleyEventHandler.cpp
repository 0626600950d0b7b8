/*
 * Runs a dragon-valley square's event according to what the square holds when a candidate stops
 * there. DoEvent branches on the status, and a crystal or a fight is announced to the listeners of
 * the screen, the opponent and the tutorial. The event then stays open until GetCrystal or
 * MonsterCrusade is called from outside. P_, stored by DoEvent, is the candidate that those later
 * calls act on.
 */
#include "game/events/dragonvalley/DragonValleyEventHandler.h"

#include "game/board/DragonValleyTile.h"
#include "game/events/SquareAnswers.h"
#include "game/events/dragonvalley/DeleteSomethingEvent.h"
#include "game/events/dragonvalley/DragonValleyAskListener.h"
#include "game/events/dragonvalley/EncounterMonsterEvent.h"
#include "game/events/dragonvalley/GetCrystalEvent.h"
#include "game/events/dragonvalley/MonsterCursadeEvent.h"
#include "game/events/dragonvalley/SpawnSomethingEvent.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"

namespace vb {

DragonValleyEventHandler::DragonValleyEventHandler(DragonValleyTile& tile) : tile(tile) {}

DragonValleyEventHandler::~DragonValleyEventHandler() = default;

DragonValleyEventHandler* DragonValleyEventHandler::Of(Tile* tile) {
    EventHandler* handler = tile ? tile->GetEventHandler() : nullptr;
    return handler ? handler->AsDragonValley() : nullptr;
}

// Attaching to the stage.

void DragonValleyEventHandler::AttachOpponent(const SquareAnswers& answers) {
    SetOpponentAI(answers.dragonValley);
}

void DragonValleyEventHandler::AttachTutorial(const SquareAnswers& answers) {
    SetTutorialAgent(answers.dragonValley);
}

void DragonValleyEventHandler::Enable(StageManager& sm, const SquareAnswers& screen) {
    screen_ = screen.dragonValley;
    // The screen starts to listen only when a session loads, not at this call.
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { OnSessionLoaded(); });
}

void DragonValleyEventHandler::Disable() {
    loaded_.Reset();
    panel_.Reset();
}

void DragonValleyEventHandler::OnSessionLoaded() {
    Listen(panel_, screen_, true);
}

void DragonValleyEventHandler::Listen(Subscription& into, DragonValleyAskListener* listener,
                                      bool setup) {
    // Dropping the old subscription first keeps a repeated setup from announcing each encounter
    // twice to one listener.
    into.Reset();
    if (!setup || listener == nullptr) return;
    into = OnEncounterSomethingEvent.Subscribe(
        [listener](DragonValleyEventHandler* eh, DVStatus status) {
            listener->OnEncounterSomething(eh, status);
        });
}

void DragonValleyEventHandler::SetupOpponentAIListeners(bool setup) {
    Listen(opponent_, opponentAI_, setup);
}

void DragonValleyEventHandler::SetupTutorialListeners(bool setup) {
    Listen(tutorial_, tutorialAgent_, setup);
    // The agent is told of the end as well as the start, after its subscription has been changed.
    if (tutorialAgent_ != nullptr) tutorialAgent_->SetupListeners(this, setup);
}

// The event.

void DragonValleyEventHandler::DoEvent(StageManager*, PlayerSessionDataManager* CurrentPlayerData,
                                       PlayerSessionDataManager*, const std::vector<std::string>*) {
    P_ = CurrentPlayerData;
    // A candidate with steps left is only passing, so the square keeps what it holds and the event
    // ends without a delay.
    if (P_ == nullptr || P_->Steps_to_go() > 0) {
        EndEvent();
        return;
    }
    switch (tile.GetThisStatus()) {
        case DVStatus::CRYSTAL:
            EncounterCrystal();
            break;
        case DVStatus::MONSTER:
            EncounterMonster();
            break;
        case DVStatus::NOTHING:
            EndEventAfterDelay();
            break;
    }
}

// GetCrystal, MonsterCrusade and EncounterMonster dereference P_, so each asks here first; without
// a candidate the call is logged and dropped.
bool DragonValleyEventHandler::Running() const {
    if (P_ != nullptr) return true;
    Log::Error("No event of " + tile.name() + " is running to answer");
    return false;
}

void DragonValleyEventHandler::EncounterCrystal() {
    OnEncounterSomethingEvent.Invoke(this, DVStatus::CRYSTAL);
}

void DragonValleyEventHandler::EncounterMonster() {
    if (!Running()) return;
    // On false the next die roll is already bound to MonsterCrusade, so the Invoke below announces
    // the monster and the roll brings the fight.
    if (EncounterMonsterEvent::EncounterMonster(*P_, *this)) {
        EndEventAfterDelay();
        return;
    }
    OnEncounterSomethingEvent.Invoke(this, DVStatus::MONSTER);
}

void DragonValleyEventHandler::GetCrystal() {
    if (!Running()) return;
    GetCrystalEvent::GetCrystal(*P_, tile);
    EndEventAfterDelay();
}

void DragonValleyEventHandler::MonsterCrusade(int dice) {
    if (!Running()) return;
    // The fight is settled before the listeners hear of it, so they see the square as the outcome
    // left it. No end is scheduled here: the event stays open until EndEvent.
    OnMonsterCrusadeEvent.Invoke(MonsterCursadeEvent::MonsterCrusade(*P_, dice, tile));
}

// Needs no running event, since the square is also filled and cleared outside a stop.
void DragonValleyEventHandler::SpawnSomething() {
    SpawnSomethingEvent::SpawnSomething(tile);
}

void DragonValleyEventHandler::DeleteSomething() {
    DeleteSomethingEvent::DeleteSomething(tile);
}

void DragonValleyEventHandler::EndEvent() {
    // Without this, listeners of one fight would also hear the next. Clearing before the base call
    // keeps those that are added while it runs.
    OnMonsterCrusadeEvent.Clear();
    EventHandler::EndEvent();
}

}  // namespace vb
