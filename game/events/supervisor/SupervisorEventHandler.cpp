/*
 * Leads a candidate through detention, the detained turn and the release roll, one step per
 * DoEvent, chosen by the detention count in the candidate's record. A step announces its feature
 * through OnSupervisorEvent, and the event goes on when the handler is called back with dice, a
 * punishment or the release. DoEvent stores the stage and the candidate that these later calls
 * work on, so it has to come first; without them a call is logged and does nothing.
 */
#include "game/events/supervisor/SupervisorEventHandler.h"

#include "game/board/SupervisorTile.h"
#include "game/data/StageData.h"
#include "game/events/SquareAnswers.h"
#include "game/events/supervisor/DetainedTurnEvent.h"
#include "game/events/supervisor/DetentionEvent.h"
#include "game/events/supervisor/DetermineResultEvent.h"
#include "game/events/supervisor/ReleaseEvent.h"
#include "game/events/supervisor/SupervisorAskListener.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"

namespace vb {

thread_local SupervisorEventHandler* SupervisorEventHandler::self_ = nullptr;

SupervisorEventHandler::SupervisorEventHandler(SupervisorTile& tile) : tile(tile) {
    self_ = this;
}

SupervisorEventHandler::~SupervisorEventHandler() {
    // A newer handler may already have taken the pointer, so the end of an older one must leave it
    // alone.
    if (self_ == this) self_ = nullptr;
}

SupervisorEventHandler* SupervisorEventHandler::self() {
    return self_;
}

// Attaching to the stage.

void SupervisorEventHandler::AttachOpponent(const SquareAnswers& answers) {
    SetOpponentAI(answers.supervisor);
}

void SupervisorEventHandler::Enable(StageManager& sm, const SquareAnswers& screen) {
    screen_ = screen.supervisor;
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { OnSessionLoaded(); });
}

void SupervisorEventHandler::Disable() {
    loaded_.Reset();
    panel_.Reset();
}

void SupervisorEventHandler::OnSessionLoaded() {
    Listen(panel_, screen_, true);
}

void SupervisorEventHandler::Listen(Subscription& into, SupervisorAskListener* listener,
                                    bool setup) {
    // Dropping the old subscription first keeps a repeated setup from answering one ask twice, and
    // turns setup false or a null listener into a plain detach. The lambda holds the bare pointer,
    // so the listener must outlive the subscription.
    into.Reset();
    if (!setup || listener == nullptr) return;
    into = OnSupervisorEvent.Subscribe([listener](SupervisorEventHandler* eh, Feature f) {
        listener->SupervisorEventOptions(eh, f);
    });
}

void SupervisorEventHandler::SetupOpponentAIListeners(bool setup) {
    Listen(opponent_, opponentAI_, setup);
}

// The event.

void SupervisorEventHandler::DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                                     PlayerSessionDataManager*, const std::vector<std::string>*) {
    SM_ = SM;
    P_ = CurrentPlayerData;
    // With steps left the candidate is only passing by, so the event ends without looking at the
    // detention.
    if (P_ == nullptr || P_->Steps_to_go() > 0) {
        EndEvent();
        return;
    }
    switch (P_->Get_DetentionTurn()) {
        case 0:
            Detention();
            break;
        case 2:
            DetainedTurn();
            break;
        default:
            // 1, and anything a damaged record might hold: the roll ends the detention.
            ChanceDetermine();
            break;
    }
}

bool SupervisorEventHandler::Running() const {
    if (SM_ != nullptr && P_ != nullptr && SM_->StageData() != nullptr) return true;
    Log::Error("No event of " + tile.name() + " is running to answer");
    return false;
}

void SupervisorEventHandler::Detention() {
    if (!Running()) return;
    DetentionEvent::Detention(*P_);
    OnSupervisorEvent.Invoke(this, Feature::Detention);
}

void SupervisorEventHandler::DetainedTurn() {
    if (!Running()) return;
    DetainedTurnEvent::DetainedTurn(*P_);
    OnSupervisorEvent.Invoke(this, Feature::DetainedTurn);
}

void SupervisorEventHandler::ChanceDetermine() {
    if (!Running()) return;
    // Cleared before the ask, since a listener may report dice from inside the Invoke and a later
    // reset would wipe them.
    dice_num = {};
    OnSupervisorEvent.Invoke(this, Feature::ChanceDetermine);
}

void SupervisorEventHandler::OnDiceRolled(int idx, int num) {
    if (idx != 0 && idx != 1) return;
    dice_num[static_cast<std::size_t>(idx)] = num;
    // Die 1 triggers the result, so die 0 has to be reported first: 4 and then 4 compares 4 with
    // 4, while die 1 alone would be compared with the 0 left by ChanceDetermine.
    if (idx == 1) DetermineResult();
}

void SupervisorEventHandler::DetermineResult() {
    if (!Running()) return;
    const Feature feature = DetermineResultEvent::DetermineResult(dice_num[0], dice_num[1]);
    if (feature == Feature::Punishment) {
        // Nothing is taken yet. The amounts are stored before the Invoke so that a listener
        // showing this step can already read them from Punishment().
        punishment_ = {GetPunishmentEvent::Money(*P_, *SM_->StageData()),
                       GetPunishmentEvent::Popularity(*P_, *SM_->StageData())};
    }
    OnSupervisorEvent.Invoke(this, feature);
}

void SupervisorEventHandler::GetPunishment() {
    if (!Running()) return;
    GetPunishmentEvent::GetPunishment(*P_, *SM_->StageData(), 1);
}

void SupervisorEventHandler::ReducePunishment() {
    if (!Running()) return;
    // This call already takes the reduced punishment, so it replaces GetPunishment for this roll;
    // calling both would take a share twice.
    punishment_ = GetPunishmentEvent::GetPunishment(*P_, *SM_->StageData(),
                                                    SM_->StageData()->Sv_reduce_multiplier());
    OnSupervisorEvent.Invoke(this, Feature::ReducePunishment);
}

void SupervisorEventHandler::Release() {
    if (!Running()) return;
    ReleaseEvent::Release(*P_);
    // Candidate 1 is the opponent. Its listener is detached before StartTurn, so it no longer
    // hears this square once the new turn runs.
    if (P_->Player_idx() == 1) SetupOpponentAIListeners(false);
    if (PlayerTurnCtrl* turn = SM_->GetPlayerTurnCtrl(P_->Player_idx())) turn->StartTurn();
}

}  // namespace vb
