/*
 * Stores the index before raising the event, so listeners read the new value.
 */
#include "game/progress/UserData.h"

namespace vb {

void UserData::Stage_story_index(int index) {
    _stage_story_index = index;
    OnStageStoryProgressed.Invoke();
}

}  // namespace vb
