#pragma once

#include <optional>

#include "game/board/StoryLocation.h"
#include "game/events/destiny/DestinyBaseEvent.h"

namespace vb {

class Tile;
class UserDataManager;

// Finds the stage stories of the stage being challenged: the next one waits at the next
// story location, and reaching such a square on the user's turn starts it.
//
// Playing a story (the notify symbol, the save, the dialogue scene) arrives with the story
// screens; until then no square starts one, and the stage's stories stay locked.
class StageStoryHandler {
  public:
    explicit StageStoryHandler(UserDataManager& user);
    virtual ~StageStoryHandler();
    StageStoryHandler(const StageStoryHandler&) = delete;
    StageStoryHandler& operator=(const StageStoryHandler&) = delete;

    // The live instance of this thread.
    static StageStoryHandler* self();

    // Stage stories left to unlock: none on a stage already won.
    virtual bool CheckStillHaveStory() const;
    // The next story's location, or none.
    const StoryLocation* GetStoryLocation() const;
    bool CheckStoryLocation(const Tile& tile) const;
    // True when a story takes over on this square (the square's event then waits).
    virtual bool HasStory(Tile* tile) {
        (void)tile;
        return false;
    }
    // A destiny square drew story event selectedEvent (index event_idx of its list): saves,
    // then plays the story; the square's event goes on when the stage is entered again.
    // The notify symbol's announcement comes with the story screens; until then the story
    // starts at once.
    virtual void PlayDestinyStory(const DestinyBaseEvent& selectedEvent, int event_idx);

  private:
    UserDataManager& user_;
    std::optional<DestinyBaseEvent> destiny_selectedEvent;
    int destiny_event_idx = -1;
    static thread_local StageStoryHandler* self_;
};

}  // namespace vb
