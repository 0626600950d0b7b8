#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/DestinyBaseEvent.h"
#include "game/events/EventHandler.h"
#include "game/events/destiny/DestinyRun.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class DestinyAskListener;
class DestinyTile;
class Random;
class Tile;

// The event of a destiny square, on a stop: draw one of the stage's destiny events, ask its
// question if it has one, draw the result, record it in the user's destiny book and pay it
// when the result panel is confirmed (or multiplied after a watched ad). A story event plays
// its story first and comes back here when the stage is entered again.
class DestinyTileEventHandler : public EventHandler {
  public:
    // random draws the events and the results.
    DestinyTileEventHandler(DestinyTile& tile, Random& random);
    ~DestinyTileEventHandler() override;

    // The newest handler of this thread.
    static DestinyTileEventHandler* self();
    // The destiny handler of tile, or none.
    static DestinyTileEventHandler* Of(Tile* tile);

    DestinyTile& tile;

    // (handler, event): the event's question.
    Event<DestinyTileEventHandler*, const DestinyBaseEvent&> OnShowDestinyMessageEvent;
    // (handler, title, result): the result drawn, to be confirmed.
    Event<DestinyTileEventHandler*, const std::string&, const DestinyResult&> OnDestinyResultEvent;

    void SetOpponentAI(DestinyAskListener* listener) { opponentAI_ = listener; }
    void SetTutorialAgent(DestinyAskListener* listener) { tutorialAgent_ = listener; }
    void AttachOpponent(const SquareAnswers& answers) override;
    void AttachTutorial(const SquareAnswers& answers) override;
    DestinyTileEventHandler* AsDestiny() override { return this; }
    // From the next session load on: the square takes the stage's destiny events and the
    // screen's answers take the asks. Disable ends both subscriptions.
    void Enable(StageManager& sm, const SquareAnswers& screen) override;
    void Disable();

    void DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                 PlayerSessionDataManager* OppData,
                 const std::vector<std::string>* Params) override;
    void SetupOpponentAIListeners(bool setup) override;
    void SetupTutorialListeners(bool setup) override;
    // Ends the running destiny event, or the plain square event when none runs.
    void EndEvent() override;

    void EventSelect();
    void DoDestiny();
    void ResultDetermine(bool accept);
    // The result panel's confirm, and its watched ad.
    void DoResult();
    void DoPostAdResult();
    // A special event that has ended the square's event itself.
    void ClearRunningEvent() { _event_idx = -1; }

    int Event_idx() const { return _event_idx; }
    const DestinyBaseEvent* Selected_event() const {
        return _selected_event ? &*_selected_event : nullptr;
    }
    const DestinyResult* Destiny_result() const { return _destiny_result; }

  private:
    struct Listening {
        Subscription message, result;
    };

    void OnSessionLoaded(const StageManager& sm);
    // Takes event idx of the square's list as the running one; false when there is none.
    bool TakeEvent(int idx);
    bool Running() const;
    void Listen(Listening& into, DestinyAskListener* listener, bool setup);
    void ApplyResult(bool ad);

    Random& random_;
    StageManager* SM_ = nullptr;
    PlayerSessionDataManager* P_ = nullptr;
    int _event_idx = -1;
    std::optional<DestinyBaseEvent> _selected_event;
    std::unique_ptr<DestinyRun> run_;
    const DestinyResult* _destiny_result = nullptr;
    DestinyAskListener* screen_ = nullptr;
    DestinyAskListener* opponentAI_ = nullptr;
    DestinyAskListener* tutorialAgent_ = nullptr;
    Listening opponent_, tutorial_, panels_;
    Subscription loaded_;

    static thread_local DestinyTileEventHandler* self_;
};

}  // namespace vb
