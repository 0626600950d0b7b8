#include "game/events/destiny/DestinyEventSelect.h"

#include "game/board/DestinyTileData.h"
#include "game/progress/UserDataManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace vb {

int DestinyEventSelect::FirstNotStory(const DestinyTileData& data) {
    for (int i = 0; i < data.GetEventCount(); ++i) {
        if (data.GetEvent(i)->Type() != DestinyType::STORY) return i;
    }
    return -1;
}

int DestinyEventSelect::EventSelect(const DestinyTileData& data, int player_idx,
                                    const UserDataManager& user, int stage, Random& random) {
    const int first = FirstNotStory(data);
    if (first == -1) {
        Log::Error("No destiny event to draw: the stage needs one that is not a story");
        return -1;
    }
    // The user's first destiny is a plain one, for the lesson that comes with it.
    if (player_idx == 0 && !user.CheckTutorialRecord(TutorialType::DESTINY)) return first;
    for (;;) {
        const int idx = random.Range(0, data.GetEventCount());
        const DestinyBaseEvent& e = *data.GetEvent(idx);
        if (e.Type() != DestinyType::STORY) return idx;
        if (player_idx == 0 && StoryDrawable(e, user, stage)) return idx;
    }
}

bool DestinyEventSelect::StoryDrawable(const DestinyBaseEvent& e, const UserDataManager& user,
                                       int stage) {
    // Once every story has been seen in full, they repeat.
    if (user.AllDestinyStoryRecorded(stage)) return true;
    // "Recorded" as for the whole stage: every result of the story seen.
    const auto [seen, total] = user.GetDestinyProgress(stage, true, e.Event_num());
    if (total > 0 && seen == total) return false;
    return user.IsChallengingStage(stage) &&
           e.After_stage_story_num() < user.Data().Stage_story_index();
}

}  // namespace vb
