/*
 * Checks the default values of a game record, its index lookups, the paths it builds and the
 * manager that shares it. LogCapture collects the messages written while it lives, so the lookup
 * tests can check both the answer and what was logged, or that nothing was.
 */
#include "game/data/GameData.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "game/data/GameDataManager.h"
#include "platform/log/Log.h"

namespace vb {
namespace {

// Three stages but two chapters, so the two lookups have different limits: index 2 is a valid
// stage and an invalid chapter. Each stage's number equals its position.
GameData ThreeStages() {
    GameData data;
    data._stage_datas.resize(3);
    for (int i = 0; i < 3; ++i)
        data._stage_datas[static_cast<size_t>(i)]._stage_num = i;
    data._main_story_events.resize(2);
    return data;
}

TEST(GameData, NewRecordDefaults) {
    const GameData data;
    EXPECT_EQ(data.Max_allies(), 2);
    EXPECT_EQ(data.Ability_max_level(), 4);
    EXPECT_EQ(data.GetStageCount(), 0);
}

TEST(GameData, GetStageDataOutOfRangeLogsTheIndex) {
    const GameData data = ThreeStages();
    LogCapture log;
    EXPECT_EQ(data.GetStageData(-1), nullptr);
    EXPECT_EQ(data.GetStageData(3), nullptr);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"Failed to access stage-1", "Failed to access stage3"}));
    // Emptied so that the following check concerns the successful lookup alone.
    log.Clear();
    // Comparing addresses shows that the lookup returns the entry inside the record and not a
    // copy.
    EXPECT_EQ(data.GetStageData(2), &data._stage_datas[2]);
    EXPECT_TRUE(log.lines().empty());
}

TEST(GameData, GetMainStoryOutOfRangeLogsTheIndex) {
    const GameData data = ThreeStages();
    LogCapture log;
    EXPECT_EQ(data.GetMainStory(2), nullptr);
    EXPECT_EQ(data.GetMainStory(-3), nullptr);
    EXPECT_EQ(data.GetMainStory(1), &data._main_story_events[1]);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"Failed to access main story event2",
                                                     "Failed to access main story event-3"}));
}

// Save paths are joined to _data_folder, while the two resource folders are relative, end in a
// slash and do not change with it.
TEST(GameData, SaveFilesLiveInTheDataFolderAndStoriesInResourceFolders) {
    GameData data;
    data._data_folder = "/home/player/.local/share/votebank";
    const std::filesystem::path folder(data._data_folder);
    EXPECT_EQ(data.Stage_session_save_file(), (folder / "StageSessionData").string());
    EXPECT_EQ(data.User_data_save_file(), (folder / "UserData").string());
    EXPECT_EQ(data.User_session_save_file(), (folder / "UserSessionData").string());
    EXPECT_EQ(data.Opponent_session_save_file(), (folder / "OpponentSessionData").string());
    EXPECT_EQ(data.Story_directory(), "StoryFiles/");
    EXPECT_EQ(data.Opening_dialogue_directory(), "OpeningDialogueFiles/");
}

TEST(GameData, ShowAllSummarisesEveryStageInOrder) {
    const GameData data = ThreeStages();
    LogCapture log;
    data.ShowAll();
    // Guards texts()[2] below, and fixes the output at one line per stage.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.texts()[2].starts_with("【第2關】"));
}

TEST(GameDataManager, SelfIsTheLiveManagerAndDataIsShared) {
    EXPECT_EQ(GameDataManager::self(), nullptr);
    auto data = std::make_shared<const GameData>(ThreeStages());
    {
        // The inner scope ends the manager's life before the final check, which expects self() to
        // be null again.
        GameDataManager manager(data);
        EXPECT_EQ(GameDataManager::self(), &manager);
        EXPECT_EQ(&manager.Data(), data.get());
        manager.SetData(nullptr);  // never left without a record
        // A null record is replaced by an empty one: the stage count falls from 3 to 0, and Data()
        // can still return a reference.
        EXPECT_EQ(manager.Data().GetStageCount(), 0);
    }
    EXPECT_EQ(GameDataManager::self(), nullptr);
}

}  // namespace
}  // namespace vb
