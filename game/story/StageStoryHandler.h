#pragma once

#include "game/board/StoryLocation.h"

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

  private:
    UserDataManager& user_;
    static thread_local StageStoryHandler* self_;
};

}  // namespace vb
