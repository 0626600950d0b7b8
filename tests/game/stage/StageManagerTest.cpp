/*
 * Plays whole stages on the fixture's scheduler and checks what the stage manager announces: turn
 * starts and ends, the voting result, dragon-valley spawns, resumed turns, the first lesson and
 * the opponent's pace. A typical test sets up the stage data, calls Launch, adds listeners to the
 * manager's events, starts the scene and runs the clock until a condition holds. Stage data is
 * changed before Launch and listeners go in before Start, so that the first turn start is not
 * missed. Player 0 is the user and player 1 the opponent.
 */
#include "game/stage/StageManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/ai/OpponentAI.h"
#include "game/board/DragonValleyTile.h"
#include "game/progress/SceneTags.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/ui/StageUIManager.h"
#include "game/ui/UserUICtrl.h"
#include "tests/game/stage/StageFixture.h"

namespace vb {
namespace {

using test::StageFixture;

// One turn start as the listener saw it. The defaulted comparison lets a whole record be checked
// in one EXPECT_EQ.
struct TurnStart {
    int who;
    int countdown;
    bool operator==(const TurnStart&) const = default;
};

// The countdown drops once per pair of turns, after the opponent's: start number i shows 10 - i /
// 2, so starts 0 and 1 show 10, start 2 shows 9 and start 19 shows 1. The drop to 0 brings the
// vote instead of a 21st start.
TEST(StageManagerTest, CountdownOfTenEndsInsideTheOpponentsTenthTurnEnd) {
    StageFixture f(10);
    f.Launch();
    std::vector<TurnStart> starts;
    int ended = 0;
    std::vector<int> voting_countdowns;
    f.SM().OnPlayersTurnEvent.Add([&](int who) { starts.push_back({who, f.Countdown()}); });
    f.SM().EndPlayersTurnEvent.Add([&](int) { ++ended; });
    // Storing the number of turn ends so far records two things at once: the vector's size tells
    // how often the result was raised, its value tells when.
    f.SM().OnShowVotingResultEvent.Add([&](bool, bool) { voting_countdowns.push_back(ended); });

    ASSERT_TRUE(f.scene->Start());
    ASSERT_TRUE(f.RunUntil([&] { return !voting_countdowns.empty(); }));
    // The clock runs on past the vote so that a second result or a further turn would show in the
    // counts below.
    f.game->scheduler().RunFor(10);

    ASSERT_EQ(starts.size(), 20u);
    EXPECT_EQ(starts[0], (TurnStart{0, 10}));
    EXPECT_EQ(starts[1], (TurnStart{1, 10}));
    EXPECT_EQ(starts[2], (TurnStart{0, 9}));
    EXPECT_EQ(starts[19], (TurnStart{1, 1}));
    EXPECT_EQ(f.Countdown(), 0);
    // Raised once, with the opponent's last turn end not announced.
    EXPECT_EQ(voting_countdowns, std::vector<int>{19});
    // The missing opening dialogue did not keep the stage from starting.
    EXPECT_TRUE(f.log.Contains("Failed to load story"));
}

// One row of the voting table: popularity, story and progress figures go in, and the last three
// members are what must come out.
struct VotingCase {
    const char* name;
    int user_pop, opponent_pop;
    int stage_stories, unlocked, game_progress;
    bool win, first_clear;
    std::string_view destination;
};

class VotingDayTest : public ::testing::TestWithParam<VotingCase> {};

// A countdown of 1 brings the vote after one turn each. The result event is checked first, then
// SessionEnd, which picks the next scene and clears the saved session.
TEST_P(VotingDayTest, DecidesTheWinnerAndWhereTheSessionGoes) {
    const VotingCase& c = GetParam();
    StageFixture f(1);
    f.Stage()._player_init_pop = {c.user_pop, c.opponent_pop};
    // No one can buy a square, so the popularities stay as set until voting day.
    f.Stage()._player_init_money = {0, 0};
    // The number of stories is weighed against the unlocked count set below: 1 of 1 allows a first
    // clear, 1 of 2 does not.
    f.Stage()._stage_stories.resize(static_cast<std::size_t>(c.stage_stories));
    f.Launch();
    f.game->userData().Data().Game_progress(c.game_progress);
    f.game->userData().Data().Stage_story_index(c.unlocked);
    f.game->userData().Data().Next_Main_story_index(1);
    std::vector<std::pair<bool, bool>> shown;
    f.SM().OnShowVotingResultEvent.Add([&](bool win, bool first) {
        shown.push_back({win, first});
    });

    f.scene->Start();
    ASSERT_TRUE(f.RunUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(shown[0], (std::pair{c.win, c.first_clear}));
    // The session files must outlive the result display; SessionEnd is what removes them, as the
    // second Exists check shows.
    ASSERT_TRUE(f.scene->sessionFiles().Exists());

    f.SM().SessionEnd();
    auto& user = f.game->userData().Data();
    EXPECT_EQ(f.game->gameManager().Destination_scene(), c.destination);
    EXPECT_EQ(user.Played_progress(), 0);
    EXPECT_EQ(user.Current_stage(), -1);
    EXPECT_FALSE(f.scene->sessionFiles().Exists());
    // The story is looked at just in the case that leads to the dialogue scene, where it must be
    // the main story set as next above.
    if (c.destination == SceneTags::DIALOGUE) {
        EXPECT_EQ(f.game->gameManager().Story_to_display()->Story_num(), 1);
    }
}

// A win needs strictly more popularity: 101 to 100 wins, 100 to 100 does not. A first clear also
// needs the stories used up and progress still at this stage, so StoryLeft (1 of 2 unlocked) and
// WonBefore (progress 1) win without one. The lambda turns the name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, VotingDayTest,
    ::testing::Values(
        VotingCase{"Tie", 100, 100, 0, 0, 0, false, false, SceneTags::STAGE_SELECT},
        VotingCase{"FirstClear", 101, 100, 1, 1, 0, true, true, SceneTags::DIALOGUE},
        VotingCase{"StoryLeft", 101, 100, 2, 1, 0, true, false, SceneTags::STAGE_SELECT},
        VotingCase{"WonBefore", 101, 100, 0, 0, 1, true, false, SceneTags::STAGE_SELECT},
        VotingCase{"Lost", 99, 100, 0, 0, 0, false, false, SceneTags::STAGE_SELECT}),
    [](const auto& info) { return std::string(info.param.name); });

// The valley at one turn start. A value-initialised ValleyDay has countdown 0, which the test
// below uses as its answer for a turn that was not found.
struct ValleyDay {
    int countdown;
    int who;
    DVStatus status;
    int occupied;
    bool operator==(const ValleyDay&) const = default;
};

// Plays a launched stage to its vote and returns a sample per turn start. The listeners hold
// references to this function's locals and stay attached, so callers must not run the clock again
// afterwards.
std::vector<ValleyDay> PlayValley(StageFixture& f) {
    std::vector<ValleyDay> days;
    f.SM().OnPlayersTurnEvent.Add([&](int who) {
        int occupied = 0;
        for (auto* tile : f.scene->stageSession().GetDVTilesCollection()) {
            // The comparison adds 1 for a square that holds something and 0 for an empty one.
            occupied += tile->GetThisStatus() != DVStatus::NOTHING;
        }
        days.push_back(
            {f.Countdown(), who, f.scene->stageSession().Data()._dv_all_status, occupied});
    });
    bool voted = false;
    f.SM().OnShowVotingResultEvent.Add([&](bool, bool) { voted = true; });
    f.scene->Start();
    EXPECT_TRUE(f.RunUntil([&] { return voted; }));
    return days;
}

// On a countdown from 10 the valley is empty down to 8, filled at 7 and 6, empty at 5, 4 and 3,
// and filled again at 2 and 1.
TEST(StageManagerTest, DragonValleySpawnsClearsAndSpawnsAgainOnSchedule) {
    StageFixture f(10, 3);
    f.Launch();
    auto days = PlayValley(f);

    // Finds the sample of one turn start by countdown and player, and falls back to an empty
    // ValleyDay when there is none.
    auto at = [&](int countdown, int who) {
        for (const auto& d : days)
            if (d.countdown == countdown && d.who == who) return d;
        return ValleyDay{};
    };
    EXPECT_EQ(at(8, 1).status, DVStatus::NOTHING);
    for (int cd : {7, 6, 2, 1}) {
        EXPECT_NE(at(cd, 0).status, DVStatus::NOTHING) << cd;
        EXPECT_EQ(at(cd, 1).occupied, 1) << cd;
    }
    for (int cd : {5, 4, 3})
        EXPECT_EQ(at(cd, 0).status, DVStatus::NOTHING) << cd;
    EXPECT_EQ(at(5, 0).occupied, 0);
}

TEST(StageManagerTest, DragonValleyWithProbabilityZeroDrawsAtBothTurnStartsAndNeverSpawns) {
    StageFixture f(10, 3);
    f.Stage()._dv_spawn_probability = 0;
    f.Launch();
    std::vector<std::size_t> draws_left;
    // Each attempt to spawn takes one scripted number, so the count left at a turn start tells
    // whether an attempt was made. The script is set after Launch and before Start.
    f.game->random().Script({0.9, 0.9, 0.9, 0.9});
    f.SM().OnPlayersTurnEvent.Add(
        [&](int) { draws_left.push_back(f.game->random().ScriptedLeft()); });
    auto days = PlayValley(f);

    for (const auto& d : days)
        EXPECT_EQ(d.status, DVStatus::NOTHING);
    // Days 1-3 draw nothing; day 4 (countdown 7) draws at both starts; the next attempt
    // comes one spawn interval later (countdown 4), again at both starts.
    ASSERT_GE(draws_left.size(), 14u);
    // The index is 2 * (10 - countdown) + player: 5 is the opponent at countdown 8, 6 and 7 are
    // both players at 7, 11 is the opponent at 5, and 12 and 13 are both players at 4. An
    // unchanged 2 at index 11 shows that countdowns 6 and 5 drew nothing.
    EXPECT_EQ(draws_left[5], 4u);
    EXPECT_EQ(draws_left[6], 3u);
    EXPECT_EQ(draws_left[7], 2u);
    EXPECT_EQ(draws_left[11], 2u);
    EXPECT_EQ(draws_left[12], 1u);
    EXPECT_EQ(draws_left[13], 0u);
}

// Countdown 7 is where the stages with a valley make their first attempt. If the schedule were
// examined here, this day would have moved on by the time of the vote.
TEST(StageManagerTest, StageWithoutDragonValleyNeverExaminesTheSchedule) {
    StageFixture f(10, 0);
    f.Launch();
    PlayValley(f);
    EXPECT_EQ(f.scene->stageSession().Data()._dv_next_spawn_delete_day, 7);
}

// No element may keep its place, which is stricter than an ordinary shuffle. With two elements
// that leaves one outcome, the swap, whatever the seed.
TEST(StageManagerTest, ShuffleMovesEveryElement) {
    StageFixture f;
    f.Launch();
    for (std::uint64_t seed = 0; seed < 5; ++seed) {
        f.game->random() = Random(seed);
        std::vector<int> two{0, 1};
        f.SM().Shuffle(two);
        EXPECT_EQ(two, (std::vector<int>{1, 0}));
        std::vector<int> five{0, 1, 2, 3, 4};
        f.SM().Shuffle(five);
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(five[static_cast<std::size_t>(i)], i);
    }
    // With no other place to move to, one element stays and an empty list stays empty; both calls
    // must still return.
    std::vector<int> one{0}, none;
    f.SM().Shuffle(one);
    f.SM().Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{0});
}

// Plays the first turn start, then saves the stage as a story interruption would, with
// the user's piece two steps short of its move.
void SaveInterruptedFirstTurn(StageFixture& f, int steps_left) {
    // A failing ASSERT here leaves this helper but not the test that called it. Callers launch the
    // same fixture again to resume from what is saved below.
    f.Launch();
    f.scene->Start();
    ASSERT_TRUE(f.RunUntil([&] { return f.log.Contains("StartTurn"); }));
    f.scene->player(0).Steps_to_go(steps_left);
    ASSERT_TRUE(f.SM().SaveSessionFile());
    ASSERT_TRUE(f.game->gameManager().Save());
}

TEST(StageManagerTest, ResumedStageWithStepsLeftRerunsTheSquareAndFinishesTheMove) {
    StageFixture f;
    SaveInterruptedFirstTurn(f, 2);
    f.Launch();
    f.RecordEvents();
    // Clearing the log drops the StartTurn of the interrupted run, so the count below covers the
    // resumed run alone.
    f.log.Clear();
    std::vector<int> turns;
    f.SM().OnPlayersTurnEvent.Add([&](int who) { turns.push_back(who); });

    f.scene->Start();
    ASSERT_TRUE(f.RunUntil([&] { return turns.size() == 2; }));

    // The square where the turn stopped runs again, then the two steps pass and stop (the
    // autopilot weighs every square alike, so at the fork it takes the last way).
    EXPECT_EQ(f.events, (std::vector<std::string>{"HQ:2", "Supervisor:1", "Destiny:0"}));
    EXPECT_EQ(turns, (std::vector<int>{0, 1}));
    EXPECT_EQ(f.log.Count("StartTurn"), 1u);  // only the opponent's turn rolled
    // Both started on the headquarters: the waiting piece stood aside until the other left.
    EXPECT_FALSE(f.scene->modelCtrl(1).AtSide());
}

TEST(StageManagerTest, ResumedStageWithNoStepsLeftRestartsTheRoll) {
    StageFixture f;
    SaveInterruptedFirstTurn(f, 0);
    f.Launch();
    f.RecordEvents();
    f.log.Clear();
    bool aside_at_start = false;
    // Later turn starts overwrite this flag, so it is checked once the first square event has come
    // and before the clock runs on to the opponent's turn.
    f.SM().OnPlayersTurnEvent.Add([&](int) { aside_at_start = f.scene->modelCtrl(1).AtSide(); });
    f.scene->Start();
    ASSERT_TRUE(f.RunUntil([&] { return !f.events.empty(); }));
    EXPECT_EQ(f.log.Count("StartTurn"), 1u);
    // The turn rolls again: its first square is one after the headquarters (the autopilot
    // weighs every square alike and takes the last way).
    EXPECT_EQ(f.events[0].rfind("Supervisor:", 0), 0u) << f.events[0];
    EXPECT_TRUE(aside_at_start);

    // The opponent's square events have its decisions attached; the user's have their lessons,
    // and the decisions of the autopilot that plays the user.
    auto& seen = f.listeners;
    // The marker splits the list of attached listeners into the user's turn before it and the
    // opponent's after it.
    f.SM().OnPlayersTurnEvent.Add([&](int who) {
        if (who == 1) seen.push_back("opponent's turn");
    });
    // The search is repeated on each call because a push_back can reallocate the vector and
    // invalidate an earlier iterator. The iterator kept further down is fine, as the clock no
    // longer runs there.
    auto opponent_at = [&] { return std::find(seen.begin(), seen.end(), "opponent's turn"); };
    ASSERT_TRUE(f.RunUntil([&] {
        return opponent_at() != seen.end() &&
               std::find(opponent_at(), seen.end(), "ai-") != seen.end();
    }));
    const auto at = opponent_at();
    EXPECT_GT(std::count(seen.begin(), at, "tutorial+"), 0);
    EXPECT_EQ(std::count(seen.begin(), at, "tutorial+"), std::count(seen.begin(), at, "ai+"));
    EXPECT_EQ(std::count(at, seen.end(), "tutorial+"), 0);
    EXPECT_EQ(std::vector<std::string>(at + 1, at + 3), (std::vector<std::string>{"ai+", "ai-"}));
}

TEST(StageManagerTest, ReturnFromAStageStoryCountsItOnceAndGoesOnWithTheMove) {
    StageFixture f;
    f.Stage()._stage_stories.resize(2);
    f.Stage()._stage_stories[0]._story_type = StoryType::STAGE;
    SaveInterruptedFirstTurn(f, 1);
    f.Launch();
    f.RecordEvents();
    GameManager& gm = f.game->gameManager();
    // The story to display and the resume flag are set by hand, as if the player came back from
    // the dialogue. Start must use up both: the story index goes from 0 to 1, and the flag and the
    // story are cleared.
    gm.GoToDialogueScene(f.Stage()._stage_stories[0]);
    gm.ResumePlayersTurn(true);
    bool opponent = false;
    f.SM().OnPlayersTurnEvent.Add([&](int who) { opponent |= who == 1; });

    f.scene->Start();
    ASSERT_TRUE(f.RunUntil([&] { return opponent; }));
    EXPECT_EQ(f.game->userData().Data().Stage_story_index(), 1);
    EXPECT_FALSE(gm.ResumePlayersTurn());
    EXPECT_FALSE(gm.Story_to_display().has_value());
    EXPECT_EQ(f.events, (std::vector<std::string>{"HQ:1", "Supervisor:0"}));
}

TEST(StageManagerTest, FirstStageBeginLessonRunsBeforeTheFirstTurn) {
    StageFixture f;
    f.Launch(false);
    std::vector<bool> recorded_at_turn;
    // The record is read inside the turn listener, so the first entry tells whether the lesson was
    // already done when the first turn began.
    f.SM().OnPlayersTurnEvent.Add([&](int) {
        recorded_at_turn.push_back(f.game->userData().CheckTutorialRecord(TutorialType::MONEY));
    });
    f.scene->Start();
    ASSERT_TRUE(f.RunUntil([&] { return !recorded_at_turn.empty(); }));
    EXPECT_TRUE(recorded_at_turn[0]);
    EXPECT_TRUE(f.game->userData().CheckTutorialRecord(TutorialType::COUNTDOWN));
}

}  // namespace
// The settings' pace of the opponent: watched at its own pace, faster (its presses and its
// piece's steps), or skipped from the start of each of its turns (then there is no skip
// button to press).
TEST(StageManagerTest, TheOpponentsTurnGoesAtThePaceThePlayerChose) {
    using Pace = PlayerSettings::OpponentPace;
    // Filled in the order Watch, Fast, Skip, which the two comparisons at the end rely on.
    std::vector<double> lengths;
    for (Pace pace : {Pace::Watch, Pace::Fast, Pace::Skip}) {
        StageFixture f(2);
        f.Launch();
        auto v = f.game->playerSettings().Get();
        v.opponent_pace = pace;
        f.game->playerSettings().Set(v);
        std::vector<std::string> errors;
        // The scene is created again after the settings change so that it is built with the chosen
        // pace. The dice mode and the listeners therefore have to be set on the new scene.
        f.scene = StageScene::Create(*f.game, errors);
        ASSERT_NE(f.scene, nullptr);
        f.scene->rollDice().SetMode(DiceMode::Fast);
        double started = -1, length = -1;
        bool skipShown = true;
        float step = -1;
        f.SM().OnPlayersTurnEvent.Add([&](int who) {
            // A start time already set means a later turn; just the opponent's first turn is
            // measured.
            if (who != 1 || started >= 0) return;
            started = f.game->scheduler().Now();
            skipShown = f.scene->userUI().SkipBtn.node().activeSelf();
            step = f.SM().GetPlayerTurnCtrl(1)->moveCtrl.move_speed;
        });
        f.SM().EndPlayersTurnEvent.Add([&](int who) {
            if (who == 1 && length < 0) length = f.game->scheduler().Now() - started;
        });
        ASSERT_TRUE(f.scene->Start());
        ASSERT_TRUE(f.RunUntil([&] { return length >= 0; }));
        EXPECT_EQ(skipShown, pace != Pace::Skip);
        // A smaller figure is quicker here. Fast halves the time of a press, while Skip leaves it
        // as the stage data has it.
        const float speed = f.scene->opponentAI().UICtrl._original_clickBtnSpeed;
        EXPECT_FLOAT_EQ(speed, f.Stage()._opponent_ai._original_clickBtnSpeed *
                                   (pace == Pace::Fast ? 0.5f : 1.0f));
        // Indexed by the value of the pace, so the entries must stay in the order of the enum.
        const float steps[] = {PlayerMoveCtrl::kNormalSpeed, PlayerMoveCtrl::kNormalSpeed / 2,
                               PlayerMoveCtrl::kSkipSpeed};
        EXPECT_FLOAT_EQ(step, steps[static_cast<int>(pace)]);
        lengths.push_back(length);
    }
    EXPECT_GT(lengths[0], lengths[1]);
    EXPECT_GT(lengths[1], lengths[2]);
}

}  // namespace vb
