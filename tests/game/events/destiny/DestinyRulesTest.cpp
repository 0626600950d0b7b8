/*
 * Pins down which destiny event and which of its results a candidate gets, and what that result
 * pays. The draw tests script the random numbers and compare the returned index, and in many cases
 * the number of draws left over, so an extra or missing draw fails as surely as a wrong choice.
 * Event selection runs on real user data, because the tutorial, the stages won and the story
 * results already seen all decide whether an event may come up. Payouts are checked first without
 * a stage, where the defaults apply, and then in an opened stage, where ratios act on the
 * candidates' amounts.
 */
#include <gtest/gtest.h>

#include "game/board/DestinyTileData.h"
#include "game/events/destiny/DestinyEventSelect.h"
#include "game/events/destiny/DestinyPayout.h"
#include "game/events/destiny/DestinyResultDetermine.h"
#include "game/progress/UserDataManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "tests/game/events/FortuneFixture.h"
#include "tests/game/progress/ProgressFixture.h"

namespace vb {
namespace {

// By default anyone may draw the result. The message has to be non-empty, because a result with an
// empty one cannot be drawn.
DestinyResult Result(int only_for_player = -1, std::string message = "m") {
    DestinyResult r;
    r.Only_for_player = only_for_player;
    r.Post_message = std::move(message);
    return r;
}

struct DrawCase {
    const char* name;
    float possibility;
    std::vector<DestinyResult> results;
    int player;
    std::vector<double> draws;
    int expected;
    // Scripted draws the call must leave untouched. 1 means it gave up before drawing, which is
    // also when the log line is expected.
    std::size_t draws_left;
};

TEST(DestinyResultDetermine, DrawsResultZeroUpToThePossibilityAndRedrawsWhatIsNotTheCandidates) {
    // In "reserved for the opponent", 0.2 lies within 0.5 and picks result 0, which candidate 0
    // may not have. The second 0.2 is refused likewise, and 0.9 lies above and gives result 1. In
    // the last case result 1 is open to the user, but a possibility of 1 leaves no draw that could
    // reach it.
    const std::vector<DrawCase> cases = {
        {"certain", 1, {Result()}, 0, {1.0}, 0, 0},
        {"at the possibility", 0.7f, {Result(), Result()}, 0, {0.7}, 0, 0},
        {"above it", 0.7f, {Result(), Result()}, 0, {0.70001}, 1, 0},
        {"reserved for the opponent", 0.5f, {Result(1), Result()}, 0, {0.2, 0.2, 0.9}, 1, 0},
        {"the opponent takes its own", 0.5f, {Result(1), Result()}, 1, {0.2}, 0, 0},
        {"cannot be shown", 1, {Result(-1, "")}, 0, {0.3}, -1, 0},
        // Nothing the user could ever draw: no endless redraw, nothing drawn.
        {"none for the user", 0.5f, {Result(1), Result(1)}, 0, {0.2}, -1, 1},
        {"only above a certain possibility", 1, {Result(1), Result()}, 0, {0.2}, -1, 1},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case, so a line logged by an earlier one cannot satisfy the check
        // below.
        LogCapture log;
        DestinyBaseEvent e;
        e._accept_possibility = c.possibility;
        e.AcceptResult = c.results;
        Random random;
        random.Script(c.draws);
        EXPECT_EQ(DestinyResultDetermine::ResultDetermine(e, true, c.player, random), c.expected);
        EXPECT_EQ(random.ScriptedLeft(), c.draws_left);
        EXPECT_EQ(log.Contains("Destiny event 0 has no result for candidate 0"), c.draws_left == 1);
    }
}

TEST(DestinyResultDetermine, RejectingDrawsFromTheRejectListWithItsOwnPossibility) {
    DestinyBaseEvent e;
    e.AcceptResult = {Result()};
    e._reject_possibility = 0.2f;
    e.RejectResult = {Result(), Result()};
    Random random;
    // 0.5 lies above the reject possibility of 0.2, so index 1 is due. The accept list has a
    // single entry and could not supply it.
    random.Script({0.5});
    EXPECT_EQ(DestinyResultDetermine::ResultDetermine(e, false, 0, random), 1);
}

// Stage 0 lists story 0, general 0 and story 1 (3, 2 and 2 results).
struct EventSelectTest : ::testing::Test {
    // Members are built in this order: the game data needs the folder, and the user data needs the
    // file system and the game data.
    test::TempFolder folder;
    RealFileSystem fs;
    std::shared_ptr<GameData> data = test::MakeProgressGame(folder.Dir());
    UserDataManager user{fs, *data};
    DestinyTileData tile;
    Random random;
    LogCapture log;

    void SetUp() override {
        user.NewData();
        user.Data().Game_progress(0);
        // Without this record the user's selection would take the first plain event and use no
        // draw at all.
        user.RecordTutorial(TutorialType::DESTINY);
        // Later tests edit this same list in the game data and expect the tile to see the change.
        tile.SetupEvents(data->_stage_datas[0]._destiny_events);
    }
    // Marks accepted results 0 up to results - 1 of the story as seen; a count of 0 marks none.
    void SeeStory(int story, int results) {
        for (int r = 0; r < results; ++r)
            user.RecordDestiny(0, true, story, true, r);
    }
    int Select(int player, const std::vector<double>& draws) {
        random.Script(draws);
        return DestinyEventSelect::EventSelect(tile, player, user, 0, random);
    }
};

TEST_F(EventSelectTest, TheUsersFirstDestinyIsTheFirstPlainEventWithoutADraw) {
    user.Data().TutorialRecord().clear();
    // Index 0 is a story, so the first plain event is 1. The scripted draw must still be there
    // afterwards.
    EXPECT_EQ(Select(0, {0}), 1);
    EXPECT_EQ(random.ScriptedLeft(), 1u);
    // The lesson is the user's: the opponent draws.
    EXPECT_EQ(Select(1, {0, 1}), 1);
}

TEST_F(EventSelectTest, StoriesAreDrawnOnlyForTheUserWhileTheyMayBeTold) {
    struct Case {
        const char* name;
        int player;
        int game_progress;
        int seen_story0;  // results of story 0 seen
        int seen_story1;
        std::vector<double> draws;
        int expected;
    };
    // Indices 0 and 2 are stories, 1 is plain. With all 3 results of story 0 seen, draw 0 is
    // refused and draw 2 gives story 1, still unseen. With 3 and 2 seen nothing is new any more,
    // so draw 0 stands even at progress 1.
    const std::vector<Case> cases = {
        {"the opponent never draws a story", 1, 0, 0, 0, {0, 2, 1}, 1},
        {"a story of the stage being challenged", 0, 0, 0, 0, {2}, 2},
        {"not on a stage already won", 0, 1, 0, 0, {0, 1}, 1},
        {"a story seen in full is passed over", 0, 0, 3, 0, {0, 2}, 2},
        {"one seen in part may come again", 0, 0, 1, 0, {0}, 0},
        {"once all are seen they repeat, also on a won stage", 0, 1, 3, 2, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh data for each case, or results seen in an earlier one would count here. The
        // tutorial has to be recorded again after it.
        user.NewData();
        user.RecordTutorial(TutorialType::DESTINY);
        user.Data().Game_progress(c.game_progress);
        SeeStory(0, c.seen_story0);
        SeeStory(1, c.seen_story1);
        EXPECT_EQ(Select(c.player, c.draws), c.expected);
        // Nothing left over shows that the refused events were really drawn and not filtered out
        // beforehand.
        EXPECT_EQ(random.ScriptedLeft(), 0u);
    }
}

TEST_F(EventSelectTest, AStoryWaitsForTheStageStoryItComesAfter) {
    // Event 2 now waits for stage story 0. Draw 2 is refused until the story index has moved past
    // 0, and draw 1 takes its place.
    data->_stage_datas[0]._destiny_events[2]._after_stage_story_num = 0;
    EXPECT_EQ(Select(0, {2, 1}), 1);
    user.Data().Stage_story_index(1);
    EXPECT_EQ(Select(0, {2}), 2);
}

TEST_F(EventSelectTest, AListOfStoriesOnlyDrawsNothingInsteadOfForever) {
    // Removes the one plain event. The opponent may draw no story, so redrawing could never end.
    data->_stage_datas[0]._destiny_events.erase(data->_stage_datas[0]._destiny_events.begin() + 1);
    EXPECT_EQ(Select(1, {0}), -1);
    EXPECT_TRUE(log.Contains("No destiny event to draw: the stage needs one that is not a story"));
    // A tile that was never given events must cope with both calls: no selection, and a null event
    // for index 0.
    DestinyTileData empty;
    EXPECT_EQ(DestinyEventSelect::EventSelect(empty, 0, user, 0, random), -1);
    EXPECT_EQ(empty.GetEvent(0), nullptr);
    EXPECT_TRUE(log.Contains("Failed to access destiny events due to index 0 out of range!"));
}

TEST(DestinyResult, OutsideAStageTheAmountsAreTheDefaultsAndTheTargetAsWritten) {
    DestinyResult r;
    // In a stage 2 stands for the other candidate. Here there is nobody to resolve it to, so it
    // comes back unchanged, and the ratio of 0.1 has no amount to act on.
    r.Effective_target = 2;
    r.Get_money_ratio = 0.1f;
    r.Get_money_default = 70;
    r.Get_money_range = {50, 300};
    EXPECT_EQ(DestinyPayout::GetTargetIdx(r), 2);
    EXPECT_EQ(DestinyPayout::Money(r), 70);
}

struct DestinyResultInStage : test::FortuneFixture {};

TEST_F(DestinyResultInStage, ARatioTakesItsShareOfTheTargetsAmountWithinTheRange) {
    Open();
    struct Case {
        const char* name;
        // In this stage -1 leads to candidate 0 and 2 to candidate 1, while 1 names candidate 1
        // directly.
        int target;  // Effective_target
        float ratio;
        int money0, money1;
        int expected;
    };
    // A tenth of 5000 is 500 and is cut to 300; a tenth of 400 is 40 and is raised to 50; a tenth
    // of 1025 is 102.5 and rounds to the even 102.
    const std::vector<Case> cases = {
        {"no ratio: the default", -1, 0, 5000, 0, -70},
        {"clamped to the top", -1, 0.1f, 5000, 0, 300},
        {"within the range", -1, 0.1f, 1000, 0, 100},
        {"clamped to the bottom", -1, 0.1f, 400, 0, 50},
        {"rounded halves to even", -1, 0.1f, 1025, 0, 102},
        {"no money: the default", -1, 0.1f, 0, 5000, -70},
        {"the other candidate", 2, 0.1f, 0, 1500, 150},
        {"candidate 1 by number", 1, 0.1f, 0, 2000, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P(0).Money(c.money0);
        P(1).Money(c.money1);
        DestinyResult r;
        r.Effective_target = c.target;
        r.Get_money_ratio = c.ratio;
        // Lies outside the range on purpose: a default that was clamped would come out as 50.
        r.Get_money_default = -70;
        r.Get_money_range = {50, 300};
        // Popularity follows the same rule on the total popularity.
        r.Get_popularity_ratio = c.ratio;
        r.Get_popularity_default = -70;
        r.Get_popularity_range = {50, 300};
        P(0).Total_Popularity(c.money0);
        P(1).Total_Popularity(c.money1);
        EXPECT_EQ(DestinyPayout::Money(r), c.expected);
        EXPECT_EQ(DestinyPayout::Popularity(r), c.expected);
    }
}

TEST_F(DestinyResultInStage, TheAdMultipliesBothAmountsRoundingHalvesToEven) {
    Open();
    P(0).Money(1000);
    P(0).Total_Popularity(100);
    DestinyResult r;
    r.Get_money_default = -25;
    r.Get_popularity_default = 15;
    // Half of -25 is -12.5 and goes to -12, half of 15 is 7.5 and goes to 8: halves move to the
    // even neighbour, whatever the sign.
    r.Post_ad_multiplier = 0.5f;
    DestinyPayout::DoResult(r, true);
    EXPECT_EQ(P(0).Money(), 1000 - 12);
    EXPECT_EQ(P(0).Total_Popularity(), 100 + 8);
    // Without the ad the multiplier is ignored and the full -25 is taken.
    DestinyPayout::DoResult(r, false);
    EXPECT_EQ(P(0).Money(), 1000 - 12 - 25);
}

}  // namespace
}  // namespace vb
