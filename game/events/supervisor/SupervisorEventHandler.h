#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/events/EventHandler.h"
#include "game/events/supervisor/GetPunishmentEvent.h"
#include "game/events/supervisor/Supervisor.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class SupervisorAskListener;
class SupervisorTile;

// The event of a supervisor square, on a stop: the candidate is detained; its next turn is
// spent on the square; the turn after, two dice decide between release and punishment (the
// user may lighten it with an ad), and the freed candidate plays that turn at once.
class SupervisorEventHandler : public EventHandler {
  public:
    using Feature = Supervisor::Feature;

    explicit SupervisorEventHandler(SupervisorTile& tile);
    ~SupervisorEventHandler() override;

    // The newest handler of this thread.
    static SupervisorEventHandler* self();

    SupervisorTile& tile;
    // The two dice of the release roll.
    std::array<int, 2> dice_num{};
    // (handler, feature): the step to show.
    Event<SupervisorEventHandler*, Feature> OnSupervisorEvent;

    void SetOpponentAI(SupervisorAskListener* listener) { opponentAI_ = listener; }
    void AttachOpponent(const SquareAnswers& answers) override;
    // From the next session load on the screen's answers take the asks; Disable stops.
    void Enable(StageManager& sm, const SquareAnswers& screen) override;
    void Disable();

    void DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                 PlayerSessionDataManager* OppData,
                 const std::vector<std::string>* Params) override;
    void SetupOpponentAIListeners(bool setup) override;
    void SetupTutorialListeners(bool) override {}

    void Detention();
    void DetainedTurn();
    void ChanceDetermine();
    // Die idx (0 or 1) of the release roll showed num.
    void OnDiceRolled(int idx, int num);
    void DetermineResult();
    void GetPunishment();
    // The punishment panel's watched ad.
    void ReducePunishment();
    // Frees the candidate, whose turn starts again at once; no EndEvent follows.
    void Release();

    // What the punishment panel shows: the full amounts due, or after the ad those taken.
    const GetPunishmentEvent::Amounts& Punishment() const { return punishment_; }

  private:
    void OnSessionLoaded();
    void Listen(Subscription& into, SupervisorAskListener* listener, bool setup);
    bool Running() const;

    StageManager* SM_ = nullptr;
    PlayerSessionDataManager* P_ = nullptr;
    GetPunishmentEvent::Amounts punishment_;
    SupervisorAskListener* screen_ = nullptr;
    SupervisorAskListener* opponentAI_ = nullptr;
    Subscription opponent_, panel_, loaded_;

    static thread_local SupervisorEventHandler* self_;
};

}  // namespace vb
