/*
 * Runs a destiny square's event from the draw to the payment, in steps that wait for answers from
 * outside. DoEvent takes an event, DoDestiny asks its question or goes straight to
 * ResultDetermine, and DoResult or DoPostAdResult then pays through run_, which leads back to
 * EndEvent. The listeners for the screen, the opponent and the tutorial hear the same two events
 * and answer by calling these methods. _event_idx is the shared state that tells whether an event
 * is running; -1 means none.
 */
#include "game/events/destiny/DestinyTileEventHandler.h"

#include "game/app/GameManager.h"
#include "game/board/DestinyTile.h"
#include "game/data/StageData.h"
#include "game/events/SquareAnswers.h"
#include "game/events/destiny/DestinyAskListener.h"
#include "game/events/destiny/DestinyEventSelect.h"
#include "game/events/destiny/DestinyResultDetermine.h"
#include "game/progress/UserDataManager.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "game/story/StageStoryHandler.h"
#include "platform/log/Log.h"

namespace vb {

thread_local DestinyTileEventHandler* DestinyTileEventHandler::self_ = nullptr;

DestinyTileEventHandler::DestinyTileEventHandler(DestinyTile& tile, Random& random)
    : tile(tile), random_(random) {
    self_ = this;
}

DestinyTileEventHandler::~DestinyTileEventHandler() {
    // A newer handler may have taken self_ since, and it must stay registered when this one goes.
    if (self_ == this) self_ = nullptr;
}

DestinyTileEventHandler* DestinyTileEventHandler::self() {
    return self_;
}

DestinyTileEventHandler* DestinyTileEventHandler::Of(Tile* tile) {
    EventHandler* handler = tile ? tile->GetEventHandler() : nullptr;
    return handler ? handler->AsDestiny() : nullptr;
}

// Attaching to the stage.

void DestinyTileEventHandler::AttachOpponent(const SquareAnswers& answers) {
    SetOpponentAI(answers.destiny);
}

void DestinyTileEventHandler::AttachTutorial(const SquareAnswers& answers) {
    SetTutorialAgent(answers.destiny);
}

void DestinyTileEventHandler::Enable(StageManager& sm, const SquareAnswers& screen) {
    screen_ = screen.destiny;
    // The callback keeps this and a reference to sm, so both must be alive for as long as the
    // subscription is.
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this, &sm] { OnSessionLoaded(sm); });
}

void DestinyTileEventHandler::Disable() {
    loaded_.Reset();
    panels_ = {};
}

void DestinyTileEventHandler::OnSessionLoaded(const StageManager& sm) {
    if (const StageData* stage = sm.StageData()) tile.GetData().SetupEvents(stage->_destiny_events);
    // An event left from an earlier session must not be answered in the new one; Running refuses
    // answers once the index is -1.
    _event_idx = -1;
    Listen(panels_, screen_, true);
}

// Who answers.

void DestinyTileEventHandler::Listen(Listening& into, DestinyAskListener* listener, bool setup) {
    // The old subscriptions are dropped first, so setting up twice does not make a listener answer
    // twice, and a call with setup false only detaches.
    into = {};
    if (!setup || listener == nullptr) return;
    into.message = OnShowDestinyMessageEvent.Subscribe(
        [listener](DestinyTileEventHandler* eh, const DestinyBaseEvent& e) {
            listener->AskAcceptDestiny(eh, e);
        });
    into.result = OnDestinyResultEvent.Subscribe(
        [listener](DestinyTileEventHandler* eh, const std::string& title, const DestinyResult& r) {
            listener->GetDestinyResult(eh, title, r);
        });
}

void DestinyTileEventHandler::SetupOpponentAIListeners(bool setup) {
    Listen(opponent_, opponentAI_, setup);
}

void DestinyTileEventHandler::SetupTutorialListeners(bool setup) {
    Listen(tutorial_, tutorialAgent_, setup);
    if (tutorialAgent_ != nullptr) tutorialAgent_->SetupListeners(this, setup);
}

// The event.

void DestinyTileEventHandler::DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                                      PlayerSessionDataManager*, const std::vector<std::string>*) {
    // Kept as members because the answers arrive in later calls that do not pass them again.
    SM_ = SM;
    P_ = CurrentPlayerData;
    // Back from a destiny story: its event goes on. The index also tells it from a stage
    // story played on this square, after which the square's event runs afresh.
    GameManager* gm = GameManager::self();
    if (gm != nullptr && gm->ResumePlayersTurn() && gm->Destiny_event_idx() != -1) {
        const int idx = gm->Destiny_event_idx();
        // Cleared before the event goes on, or the next resumed turn would take the same event
        // again.
        gm->Destiny_event_idx(-1);
        if (TakeEvent(idx)) {
            DoDestiny();
        } else {
            EndEventAfterDelay();
        }
        return;
    }
    // Steps still to go mean that the candidate is only passing, so nothing is drawn.
    if (P_ == nullptr || P_->Steps_to_go() > 0) {
        EndEvent();
        return;
    }
    EventSelect();
    if (_event_idx == -1) {
        EndEventAfterDelay();
        return;
    }
    StageStoryHandler* stories = StageStoryHandler::self();
    // The result of a story event is drawn only after the story, on the resumed turn. Without a
    // story handler the event goes on at once like a plain one.
    if (_selected_event->Type() == DestinyType::STORY && stories != nullptr) {
        stories->PlayDestinyStory(*_selected_event, _event_idx);
        return;
    }
    DoDestiny();
}

void DestinyTileEventHandler::EventSelect() {
    const UserDataManager* user = UserDataManager::self();
    const StageData* stage = SM_ ? SM_->StageData() : nullptr;
    if (user == nullptr || stage == nullptr || P_ == nullptr) {
        Log::Error("A destiny event is drawn only during a stage");
        // Clears the running event, so that DoEvent sees -1 and ends the square's event.
        TakeEvent(-1);
        return;
    }
    TakeEvent(DestinyEventSelect::EventSelect(tile.GetData(), P_->Player_idx(), *user,
                                              stage->Stage_num(), random_));
}

// Sets the index, the event's copy and its run together, so an index other than -1 means that the
// other two exist. An idx for which GetEvent returns null is stored as -1. The last result is
// dropped too, so it cannot be paid for the new event.
bool DestinyTileEventHandler::TakeEvent(int idx) {
    const DestinyBaseEvent* content = idx == -1 ? nullptr : tile.GetData().GetEvent(idx);
    _event_idx = content ? idx : -1;
    _selected_event = content ? std::optional(*content) : std::nullopt;
    run_ = content ? DestinyRun::For(*content) : nullptr;
    _destiny_result = nullptr;
    return content != nullptr;
}

bool DestinyTileEventHandler::Running() const {
    if (_event_idx != -1 && _selected_event && P_ != nullptr) return true;
    Log::Error("No destiny event of " + tile.name() + " is running to answer");
    return false;
}

void DestinyTileEventHandler::DoDestiny() {
    if (!Running()) return;
    if (_selected_event->Pre_message().empty()) {
        // An event without a question counts as accepted.
        ResultDetermine(true);
    } else {
        OnShowDestinyMessageEvent.Invoke(this, *_selected_event);
    }
}

void DestinyTileEventHandler::ResultDetermine(bool accept) {
    if (!Running()) return;
    const int idx = DestinyResultDetermine::ResultDetermine(*_selected_event, accept,
                                                            P_->Player_idx(), random_);
    if (idx == -1) {
        // Nothing to show: nothing is paid or recorded, whatever the kind of event.
        _event_idx = -1;
        // With the index already at -1, EndEvent takes the plain path and run_ is not asked to end
        // a destiny.
        EndEventAfterDelay();
        return;
    }
    // An index other than -1 was checked for null during the draw, so the result can be
    // dereferenced below.
    _destiny_result = _selected_event->GetResult(accept, idx);
    OnDestinyResultEvent.Invoke(this, _selected_event->Event_title(), *_destiny_result);
    if (GameManager* gm = GameManager::self()) {
        // A listener may confirm the result inside the Invoke above and so end the event. EndEvent
        // leaves _selected_event in place, which is why it can still be read here.
        gm->AddDestinyProgress(_selected_event->Type() == DestinyType::STORY,
                               _selected_event->Event_num(), accept, idx);
    }
}

void DestinyTileEventHandler::DoResult() {
    ApplyResult(false);
}

void DestinyTileEventHandler::DoPostAdResult() {
    ApplyResult(true);
}

void DestinyTileEventHandler::ApplyResult(bool ad) {
    // Once the event has ended the index is -1, so a second confirm pays nothing.
    if (!Running() || _destiny_result == nullptr) return;
    run_->DoDestinyResult(*_destiny_result, ad);
}

void DestinyTileEventHandler::EndEvent() {
    if (_event_idx == -1) {
        EventHandler::EndEvent();
        return;
    }
    // Reset before EndDestiny, so an EndEvent called from within it takes the plain path above.
    // run_ is not released here, because this call can come from inside its own DoDestinyResult.
    _event_idx = -1;
    run_->EndDestiny();
}

}  // namespace vb
