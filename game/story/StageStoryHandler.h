#pragma once

#include <memory>
#include <optional>

#include "game/board/StoryLocation.h"
#include "game/data/DestinyBaseEvent.h"
#include "game/story/StoryHint.h"
#include "platform/events/Subscription.h"

namespace vb {

class NotifySymbolCtrl;
class StageManager;
class StageUIManager;
class Tile;
class TutorialManager;
class UserDataManager;

// Finds the stage stories of the stage being challenged: the next one waits at the next
// story location, and reaching such a square on the user's turn announces it with the
// notify symbol, saves, and leaves for the dialogue scene. Destiny stories take the same way.
//
// A stage played on its own, outside a run of the application flow, has no dialogue scene
// to leave for: there no square starts a stage story.
class StageStoryHandler {
  public:
    explicit StageStoryHandler(UserDataManager& user);
    virtual ~StageStoryHandler();
    StageStoryHandler(const StageStoryHandler&) = delete;
    StageStoryHandler& operator=(const StageStoryHandler&) = delete;

    // The live instance of this thread.
    static StageStoryHandler* self();

    // The stage screen's parts, wired by the scene before the session loads. While the
    // STORY lesson is not recorded, tutorial teaches it over the first symbol's end before
    // the story plays.
    void Wire(StageManager& sm, StageUIManager* stageUI, NotifySymbolCtrl* notify,
              TutorialManager* tutorial);

    // Stage stories left to unlock: none on a stage already won.
    virtual bool CheckStillHaveStory() const;
    // The next story's location, or none.
    const StoryLocation* GetStoryLocation() const;
    bool CheckStoryLocation(const Tile& tile) const;
    // True when a story takes over on this square (the square's event then waits).
    virtual bool HasStory(Tile* tile);
    void PlayStageStory();
    // A destiny square drew story event selectedEvent (index event_idx of its list): the
    // story is announced and played; the square's event goes on when the stage is entered
    // again.
    virtual void PlayDestinyStory(const DestinyBaseEvent& selectedEvent, int event_idx);
    // Saves, then leaves for the announced story.
    void PlayAfterNotifyAnim();
    void OnSessionLoaded();

    std::unique_ptr<StoryHint> storyHint;
    bool _ready_to_play_stage = false;
    std::optional<DestinyBaseEvent> destiny_selectedEvent;
    int destiny_event_idx = -1;

  private:
    void Announce();
    void ListenToNotifySymbol();

    UserDataManager& user_;
    StageManager* SM = nullptr;
    StageUIManager* stageUI_ = nullptr;
    NotifySymbolCtrl* notify_symbol = nullptr;
    TutorialManager* tutorial_ = nullptr;
    Subscription sessionLoaded_;
    Subscription notifyEnded_;
    static thread_local StageStoryHandler* self_;
};

}  // namespace vb
