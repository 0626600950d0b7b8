/*
 * Runs the player's progress record through its life on real files in a temporary folder: made
 * new, saved, read back, widened for newer content, and recovered when damaged. Most tests share
 * one fixture whose game has three stages, with destiny events only in stage 0, and start from
 * either NewData or ReadData before they ask or change anything. Expected sizes and flags follow
 * from that game's shape. Messages caught by the log capture serve as evidence of which path a
 * call took.
 */
#include "game/progress/UserDataManager.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/progress/SceneTags.h"
#include "platform/log/Log.h"
#include "tests/game/progress/ProgressFixture.h"

namespace vb {
namespace {

using test::MakeDestinyEvent;

// Binary mode keeps the bytes as stored, so golden comparisons hold on platforms that translate
// line ends. A file that cannot be opened reads as an empty string, with no failure raised here.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// text is on file before the next line reads it.
void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Members are built in declaration order, and the order matters: the folder supplies the path for
// the game data, and the manager is handed the file system and the game data, so both must precede
// it. The log capture comes last and sees only what is logged after construction.
class UserDataManagerTest : public ::testing::Test {
  protected:
    UserDataManagerTest()
        : game_data_(test::MakeProgressGame(folder_.Dir())), manager_(fs_, *game_data_) {}

    std::string UserDataPath() const { return game_data_->User_data_save_file(); }

    test::TempFolder folder_;
    std::shared_ptr<GameData> game_data_;
    RealFileSystem fs_;
    UserDataManager manager_;
    LogCapture log_;
};

TEST_F(UserDataManagerTest, NewRecordHasOneDestinyRecordPerStageShapedByTheContent) {
    manager_.ReadData(UserDataPath());

    EXPECT_TRUE(log_.Contains("Read User Data"));
    EXPECT_TRUE(log_.Contains("New User Data"));
    EXPECT_FALSE(fs_.Exists(UserDataPath()));  // saved at the next save point only
    const auto& records = manager_.Data().Stage_destiny_records();
    ASSERT_EQ(records.size(), 3u);
    ASSERT_EQ(records[0].Destiny_story_record.size(), 2u);
    EXPECT_EQ(records[0].Destiny_story_record[0].results, std::vector<bool>(3, false));
    EXPECT_EQ(records[0].Destiny_story_record[1].results, std::vector<bool>(2, false));
    ASSERT_EQ(records[0].Destiny_general_record.size(), 1u);
    // The general event has two accept results and no reject results, and the empty side gets no
    // list: one list here, not two.
    ASSERT_EQ(records[0].Destiny_general_record[0].acc_rej_results.size(), 1u);
    EXPECT_EQ(records[0].Destiny_general_record[0].acc_rej_results[0].results,
              std::vector<bool>(2, false));
    EXPECT_TRUE(manager_.FirstTimeLoadGame());
}

TEST_F(UserDataManagerTest, GoldenFileIsWrittenByteForByteAndReadsBack) {
    manager_.NewData();
    UserData& d = manager_.Data();
    d.User_name("測試");
    d.TutorialRecord() = {TutorialType::COUNTDOWN, TutorialType::ROLL_DICE,
                          TutorialType::POPULATARITY};
    d.Game_progress(1);
    d.Played_progress(0);
    d.Current_stage(1);
    d.Stage_story_index(2);
    d.Next_Main_story_index(2);
    d.Current_main_story_index(1);
    auto& stage0 = d.Stage_destiny_records()[0];
    stage0.Destiny_story_record = {Results{{true, false, false}}, Results{{false, false}}};
    stage0.Destiny_general_record = {AccRejResults{{Results{{true, false}}}},
                                     AccRejResults{{Results{{false}}, Results{{true, true}}}}};
    // Drops the third stage's record, so the saved text holds two stages. Shrinking a vector
    // leaves references to the remaining elements valid, so stage0 can still be compared below.
    d.Stage_destiny_records().resize(2);
    d.Selected_starting_skills() = {2, 0};

    ASSERT_TRUE(manager_.SaveData(UserDataPath()));
    const std::string golden = ReadAll(VOTEBANK_TEST_DATA_DIR "/golden/UserData");
    EXPECT_EQ(ReadAll(UserDataPath()), golden);

    UserDataManager again(fs_, *game_data_);
    // Reading starts from the golden bytes themselves, so this half tests loading even if the save
    // above came out different.
    WriteAll(UserDataPath(), golden);
    again.ReadData(UserDataPath());
    EXPECT_TRUE(log_.Contains("Data exists"));
    // Stage 0 was given two general events while the game defines one; equality shows that loading
    // keeps the surplus entry.
    EXPECT_EQ(again.Data().Stage_destiny_records()[0], stage0);
    EXPECT_EQ(again.Data().Selected_starting_skills(), (std::vector<int>{2, 0}));
}

TEST_F(UserDataManagerTest, ProgressQuestionsAndIdempotentBookkeeping) {
    manager_.NewData();
    // Progress is the number of the stage being challenged: with 1, stage 0 is won, stage 1 is
    // open but not won, and stage 2 is still locked.
    manager_.Data().Game_progress(1);
    EXPECT_TRUE(manager_.HasWonStage(0));
    EXPECT_TRUE(manager_.IsChallengingStage(1));
    EXPECT_TRUE(manager_.HasUnlockedStage(1));
    EXPECT_FALSE(manager_.HasUnlockedStage(2));
    EXPECT_FALSE(manager_.HasWonStage(1));

    manager_.Data().Game_progress(2);
    log_.Clear();
    // Starting an earlier stage again must not lower the progress: 2 stays 2 and nothing is
    // logged, while stage 3 below raises it.
    manager_.StartChallengingStage(1);
    EXPECT_EQ(manager_.Data().Game_progress(), 2);
    EXPECT_TRUE(log_.lines().empty());
    manager_.StartChallengingStage(3);
    EXPECT_EQ(manager_.Data().Game_progress(), 3);
    EXPECT_TRUE(log_.Contains("AddGameProgress 3"));

    manager_.RecordTutorial(TutorialType::MONEY);
    manager_.RecordTutorial(TutorialType::MONEY);
    EXPECT_EQ(manager_.Data().TutorialRecord().size(), 1u);
    EXPECT_TRUE(manager_.CheckTutorialRecord(TutorialType::MONEY));
    EXPECT_FALSE(manager_.CheckTutorialRecord(TutorialType::COUNTDOWN));

    // Unlike tutorials, which are kept once, a skill picked twice is stored twice; clearing
    // removes both.
    manager_.SelectStartingSkill(1);
    manager_.SelectStartingSkill(1);
    EXPECT_EQ(manager_.Data().Selected_starting_skills().size(), 2u);
    EXPECT_TRUE(manager_.HasSelectedStartingSkill(1));
    manager_.ClearStartingSkill();
    EXPECT_FALSE(manager_.HasSelectedStartingSkill(1));
}

TEST_F(UserDataManagerTest, StageStoryIndexWritesRaiseTheirEvent) {
    manager_.NewData();
    int raised = 0;
    manager_.Data().OnStageStoryProgressed.Add([&] { ++raised; });
    manager_.Data().Stage_story_index(1);
    // The same value again still raises the event, so listeners are told of writes, not of
    // changes.
    manager_.Data().Stage_story_index(1);
    EXPECT_EQ(raised, 2);
}

TEST_F(UserDataManagerTest, DestinyRecordsAcceptAndRejectInTheirOwnLists) {
    StageDestinyRecord r;
    // The arguments are story or general, event position, accept or reject, and number of results.
    // The first two calls build one general event with two accept and three reject results.
    r.AddNewRecord(false, 0, true, 2);
    r.AddNewRecord(false, 0, false, 3);
    r.AddNewRecord(false, 2, true, 1);  // not the next free position
    r.AddNewRecord(true, 0, true, 2);
    ASSERT_EQ(r.Destiny_general_record.size(), 1u);

    r.Record(false, 0, false, 2);
    r.Record(false, 0, true, 0);
    r.Record(false, 0, true, 7);  // outside: nothing
    r.Record(false, 5, true, 0);  // outside: nothing
    EXPECT_EQ(r.Destiny_general_record[0].acc_rej_results[0].results,
              (std::vector<bool>{true, false}));
    EXPECT_EQ(r.Destiny_general_record[0].acc_rej_results[1].results,
              (std::vector<bool>{false, false, true}));
    // One accept and one reject result are set, out of 2 + 3 = 5.
    EXPECT_EQ(r.GetEventProgress(false, 0), (std::pair{2, 5}));
    // The 1 picks the second list, the rejects, whose entry 2 was set above.
    EXPECT_TRUE(r.GetRecord(false, 0, 1, 2));

    EXPECT_FALSE(r.CheckAllStoriesRecord());
    r.Record(true, 0, true, 0);
    r.Record(true, 0, true, 1);
    // Only story events count here: three of the general event's five results are still unset. A
    // record without stories, as on the next line, counts as complete.
    EXPECT_TRUE(r.CheckAllStoriesRecord());
    EXPECT_TRUE(StageDestinyRecord{}.CheckAllStoriesRecord());

    EXPECT_FALSE(r.GetRecord(true, 3, true, 0));
    EXPECT_TRUE(log_.Contains("Destiny record out of bound"));
}

TEST_F(UserDataManagerTest, StageNumbersOutsideTheGameAreRefused) {
    manager_.NewData();
    manager_.RecordDestiny(9, true, 0, true, 0);  // nothing, no crash
    EXPECT_FALSE(manager_.AllDestinyStoryRecorded(-1));
    EXPECT_TRUE(log_.Contains("Stage number out of bound!"));
    manager_.RecordDestiny(0, true, 1, true, 0);
    manager_.RecordDestiny(0, true, 1, true, 1);
    EXPECT_TRUE(manager_.CheckDestinyStoryRecord(0, 1, 1));
    EXPECT_EQ(manager_.GetDestinyProgress(0, true, 1), (std::pair{2, 2}));
    // Story 1 is complete with 2 of 2, but none of story 0's three results is set, so the stage is
    // not.
    EXPECT_FALSE(manager_.AllDestinyStoryRecorded(0));
}

TEST_F(UserDataManagerTest, NewerContentGivesAStoredRecordItsNewEntriesAndSavesAtOnce) {
    // Stored by a version of the game with one stage and no destiny events.
    WriteAll(UserDataPath(),
             R"({"_game_progress":0,"_stage_destiny_record":[{"Destiny_story_record":[],)"
             R"("Destiny_general_record":[]}]})");
    manager_.ReadData(UserDataPath());

    const auto& records = manager_.Data().Stage_destiny_records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Destiny_story_record.size(), 2u);
    EXPECT_EQ(records[0].Destiny_general_record.size(), 1u);
    EXPECT_EQ(manager_.Data().Game_progress(), 0);
    // The test never calls SaveData, so finding story 0's three unset results in the file proves
    // that ReadData wrote the widened record back.
    EXPECT_NE(ReadAll(UserDataPath())
                  .find("\"Destiny_story_record\":[{\"results\":[false,false,"
                        "false]}"),
              std::string::npos);
}

TEST_F(UserDataManagerTest, DamagedFileIsKeptAsideAndTheBackupRestoresTheProgress) {
    manager_.NewData();
    manager_.Data().Game_progress(2);
    ASSERT_TRUE(manager_.SaveData(UserDataPath()));
    EXPECT_EQ(ReadAll(UserDataManager::BackupName(UserDataPath())), ReadAll(UserDataPath()));
    // Well-formed JSON with text where a number belongs, so the damage shows only when the field
    // is read.
    WriteAll(UserDataPath(), R"({"_game_progress":"two"})");

    UserDataManager reader(fs_, *game_data_);
    reader.ReadData(UserDataPath());

    EXPECT_EQ(reader.Data().Game_progress(), 2);
    EXPECT_FALSE(reader.LoadProblem().empty());
    EXPECT_EQ(ReadAll(UserDataPath() + ".damaged"), R"({"_game_progress":"two"})");
    // Recovery also puts the backup's content back under the normal name, so the next load finds a
    // good file.
    EXPECT_EQ(ReadAll(UserDataPath()), ReadAll(UserDataManager::BackupName(UserDataPath())));
    // The level and the field name must occur in the same log line.
    bool logged = false;
    for (const auto& line : log_.lines()) {
        logged |=
            line.level == LogLevel::Error && line.text.find("_game_progress") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(UserDataManagerTest, DamagedFileWithoutBackupStartsOverButKeepsTheFileAndSaysSo) {
    // The closing brace is missing, and as nothing was saved before, there is no backup to fall
    // back on.
    WriteAll(UserDataPath(), "{\"_game_progress\":2");
    manager_.ReadData(UserDataPath());

    EXPECT_TRUE(manager_.FirstTimeLoadGame());
    EXPECT_NE(manager_.LoadProblem().find(UserDataPath() + ".damaged"), std::string::npos);
    EXPECT_EQ(ReadAll(UserDataPath() + ".damaged"), "{\"_game_progress\":2");
    EXPECT_FALSE(fs_.Exists(UserDataPath()));
}

TEST_F(UserDataManagerTest, QuittingSavesOnlyOutsideStagesSkillsAndAds) {
    manager_.NewData();
    for (auto scene : {SceneTags::STAGE[0], SceneTags::STAGE[2], SceneTags::STARTING_SKILLS}) {
        // Each manager takes over self() when built, and quitting clears it even when nothing is
        // saved.
        UserDataManager m(fs_, *game_data_);
        m.OnApplicationQuit(scene);
        EXPECT_FALSE(fs_.Exists(UserDataPath())) << scene;
        EXPECT_EQ(UserDataManager::self(), nullptr);
    }
    {
        UserDataManager m(fs_, *game_data_);
        // Stage select is a scene that does save, as the last case shows, so the ad flag alone
        // holds the save back here.
        m.IsWatchingAd(true);
        m.OnApplicationQuit(SceneTags::STAGE_SELECT);
        EXPECT_FALSE(fs_.Exists(UserDataPath()));
    }
    // The saving case must come last: the file it leaves would make the earlier absence checks
    // fail.
    UserDataManager m(fs_, *game_data_);
    EXPECT_EQ(UserDataManager::self(), &m);
    m.OnApplicationQuit(SceneTags::STAGE_SELECT);
    EXPECT_TRUE(fs_.Exists(UserDataPath()));
    EXPECT_EQ(UserDataManager::self(), nullptr);
}

}  // namespace
}  // namespace vb
