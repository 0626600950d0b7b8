// A stage closed at any moment and opened again plays on as if it had never been closed:
// stopped at a turn start, killed in the middle of a save, or after voting day.

#include <algorithm>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameData.h"
#include "game/harness/StageRun.h"
#include "game/progress/UserDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/files/FaultyFileSystem.h"
#include "platform/files/MemoryFileSystem.h"
#include "platform/log/Log.h"
#include "tests/game/app/PackagedContent.h"

namespace vb {
namespace {

struct Played {
    StageRun::Outcome outcome = StageRun::Outcome::Stalled;
    std::string summary;
    bool save_failed = false;
};

Played Play(const std::shared_ptr<GameData>& content, const StageRun::Options& options,
            FileSystem& files) {
    StageRun run(content, options, &files);
    std::string error;
    if (!run.Prepare(error)) return {StageRun::Outcome::Stalled, error};
    const StageRun::Outcome outcome = run.Play();
    return {outcome, run.Summary().ToJson(), run.SaveFailed()};
}

// What a new start of the game reads from the progress file.
struct Progress {
    std::vector<TutorialType> lessons;
    int current_stage = -1;
    bool Recorded(TutorialType t) const {
        return std::find(lessons.begin(), lessons.end(), t) != lessons.end();
    }
};

Progress ProgressOnFile(const std::shared_ptr<GameData>& content, FileSystem& files) {
    Game game(content, Game::Config{1, "", &files});
    game.gameManager().ReadUserData();
    const UserData& data = game.userData().Data();
    return {data.TutorialRecord(), data.Current_stage()};
}

// The figures of a voted stage. A resumed run cannot tell the days a starting skill added
// at the start, so its day and turn counts are left out.
nlohmann::json Outcome(const std::string& summary) {
    nlohmann::json figures = nlohmann::json::parse(summary);
    figures.erase("days");
    figures.erase("turns");
    return figures;
}

int SkillOfKind(const GameData& content, StartingSkillKind kind) {
    for (std::size_t i = 0; i < content.Starting_skills().size(); ++i)
        if (content.Starting_skills()[i]._kind == kind) return static_cast<int>(i);
    return -1;
}

// The first stage teaches its lessons as it goes (the progress starts empty), so a resume
// also has to find every lesson as the uninterrupted stage had it at that turn.
TEST(StageResume, AStageStoppedOnAnyDayWithAnySkillsPlaysOnAsTheUninterruptedOne) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    const int later_vote = SkillOfKind(*content, StartingSkillKind::CHANGE_COUNTDOWN);
    ASSERT_GE(later_vote, 0);
    std::vector<int> all(content->Starting_skills().size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    struct Case {
        int stage;
        std::uint64_t seed;
        std::vector<int> skills;
    };
    const Case cases[] = {
        {0, 4, {}}, {0, 6, {later_vote}}, {1, 8, {later_vote}}, {1, 9, all}, {2, 3, {}},
    };
    for (const Case& c : cases) {
        const StageRun::Options o{.stage = c.stage, .seed = c.seed, .starting_skills = c.skills};
        MemoryFileSystem whole_files;
        const Played whole = Play(content, o, whole_files);
        ASSERT_EQ(whole.outcome, StageRun::Outcome::Voted);
        const int days = content->LongestCountdown(content->_stage_datas[c.stage]);
        for (int stop = 0; stop < days; ++stop) {
            SCOPED_TRACE(testing::Message()
                         << "stage " << c.stage << ", seed " << c.seed << ", " << c.skills.size()
                         << " skills, stopped on day " << stop + 1);
            MemoryFileSystem files;
            StageRun::Options first = o;
            first.days = stop;
            if (Play(content, first, files).outcome == StageRun::Outcome::Voted) break;
            StageRun::Options rest = o;
            rest.resume = true;
            EXPECT_EQ(Outcome(Play(content, rest, files).summary), Outcome(whole.summary));
        }
    }
}

// The first turn starts with a save; the lessons before it must be in that save, or a kill
// during the turn loses them for good (the stage-begin lessons are taught only once).
TEST(StageResume, TheStageBeginLessonsAreOnFileFromTheFirstTurnOn) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    MemoryFileSystem files;
    ASSERT_EQ(Play(content, {.stage = 0, .seed = 1, .days = 0}, files).outcome,
              StageRun::Outcome::Stopped);
    const Progress progress = ProgressOnFile(content, files);
    for (TutorialType t :
         {TutorialType::COUNTDOWN, TutorialType::POPULATARITY, TutorialType::MONEY})
        EXPECT_TRUE(progress.Recorded(t)) << static_cast<int>(t);
    EXPECT_EQ(progress.current_stage, 0);
}

TEST(StageResume, AfterVotingDayTheProgressNoLongerNamesTheStage) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    MemoryFileSystem files;
    ASSERT_EQ(Play(content, {.stage = 1, .seed = 2}, files).outcome, StageRun::Outcome::Voted);
    EXPECT_EQ(ProgressOnFile(content, files).current_stage, -1);
}

// What a new start of the game does with what the disk holds: resumes the saved stage, or
// with nothing saved yet starts it anew.
Played Restart(const std::shared_ptr<GameData>& content, StageRun::Options o, FileSystem& disk) {
    StageRun::Options resume = o;
    resume.resume = true;
    Played resumed = Play(content, resume, disk);
    if (resumed.outcome != StageRun::Outcome::Stalled) return resumed;
    return Play(content, o, disk);
}

// The power is cut after a file operation of the stage's saves; a new start on what the disk
// holds plays on to the uninterrupted result. Each operation of the first day's two saves
// is cut (the lessons are recorded then), and one of every later save, a different one
// each time, so that every save and every step of a save is met.
TEST(StageResume, AKillAtAnyFileOperationResumesToTheUninterruptedResult) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    const StageRun::Options o{.stage = 0, .seed = 6};
    std::vector<int> saved;  // file operations done when each turn starts, its save made
    std::string whole;
    {
        MemoryFileSystem disk;
        FaultyFileSystem counting(disk, 1 << 30);
        StageRun run(content, o, &counting);
        std::string error;
        ASSERT_TRUE(run.Prepare(error)) << error;
        run.scene().stageManager().OnPlayersTurnEvent.Add(
            [&](int) { saved.push_back(counting.Operations()); });
        ASSERT_EQ(run.Play(), StageRun::Outcome::Voted);
        whole = run.Summary().ToJson();
    }
    ASSERT_GT(saved.size(), 4u);
    std::vector<int> cuts;
    for (int cut = 0; cut < saved[1]; ++cut)
        cuts.push_back(cut);
    for (std::size_t turn = 2; turn < saved.size(); ++turn)
        cuts.push_back(saved[turn - 1] + static_cast<int>(turn) % (saved[turn] - saved[turn - 1]));
    for (int cut : cuts) {
        SCOPED_TRACE(testing::Message() << "power cut after " << cut << " operations");
        MemoryFileSystem disk;
        FaultyFileSystem faulty(disk, cut);
        LogCapture quiet;
        EXPECT_TRUE(Play(content, o, faulty).save_failed);
        ASSERT_EQ(Restart(content, o, disk).summary, whole);
    }
}

TEST(StageResume, AFailedSaveIsReportedAndTheOneBeforeItStays) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    MemoryFileSystem disk;
    const StageRun::Options o{.stage = 1, .seed = 3, .days = 2};
    ASSERT_FALSE(Play(content, o, disk).save_failed);
    FaultyFileSystem full(disk, 0);
    LogCapture quiet;
    StageRun::Options more = o;
    more.resume = true;
    const Played failed = Play(content, more, full);
    EXPECT_EQ(failed.outcome, StageRun::Outcome::Stopped);
    EXPECT_TRUE(failed.save_failed);
    more.days = 0;
    const Played kept = Play(content, more, disk);
    ASSERT_EQ(kept.outcome, StageRun::Outcome::Stopped);
    EXPECT_EQ(nlohmann::json::parse(kept.summary)["days"], 2);
}

// The turn log is saved with the turn it belongs to: a resumed stage shows what the stopped
// one showed at that turn's start.
TEST(StageResume, TheTurnLogOfTheStoppedTurnIsShownAgain) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    MemoryFileSystem files;
    StageRun::Options o{.stage = 0, .seed = 7, .days = 4};
    std::vector<std::string> stopped;
    std::string error;
    {
        StageRun run(content, o, &files);
        ASSERT_TRUE(run.Prepare(error)) << error;
        ASSERT_EQ(run.Play(), StageRun::Outcome::Stopped);
        stopped = run.scene().turnLog().Lines();
    }
    ASSERT_GE(stopped.size(), 4u);
    o.days = -1;
    o.resume = true;
    StageRun resumed(content, o, &files);
    ASSERT_TRUE(resumed.Prepare(error)) << error;
    ASSERT_TRUE(resumed.scene().Start());
    EXPECT_EQ(resumed.scene().turnLog().Lines(), stopped);
}

}  // namespace
}  // namespace vb
