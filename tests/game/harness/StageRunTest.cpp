/*
 * Plays whole stages headless and checks how they end, how they replay from a seed and how they
 * resume from saved files. Some tests go through Play, which prepares a run on the given files and
 * hands back outcome, summary and violations, and ExpectSound may then judge them. Tests that
 * listen to events use a StageRun directly and hook in after Prepare, before the stage starts.
 */
#include "game/harness/StageRun.h"

#include <gtest/gtest.h>

#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameData.h"
#include "game/harness/SessionInvariants.h"
#include "platform/files/MemoryFileSystem.h"
#include "tests/game/app/PackagedContent.h"

namespace vb {
namespace {

struct Played {
    StageRun::Outcome outcome;
    StageSummary summary;
    std::vector<std::string> violations;
};

Played Play(const std::shared_ptr<GameData>& content, StageRun::Options options,
            FileSystem& files) {
    StageRun run(content, options, &files);
    std::string error;
    EXPECT_TRUE(run.Prepare(error)) << error;
    // A refused run is not played. The error travels as a violation, and the Stalled outcome makes
    // ExpectSound fail.
    if (!error.empty()) return {StageRun::Outcome::Stalled, {}, {error}};
    StageRun::Outcome outcome = run.Play();
    return {outcome, run.Summary(), run.Violations()};
}

// The state a finished stage must be in, whatever was pressed.
void ExpectSound(const Played& p, int stage, std::uint64_t seed) {
    SCOPED_TRACE(testing::Message() << "stage " << stage << ", seed " << seed);
    // A failed ASSERT leaves just this helper; the caller's loop goes on with the next seed.
    ASSERT_EQ(p.outcome, StageRun::Outcome::Voted);
    // gtest evaluates the streamed part on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(p.violations.empty()) << p.violations.front();
    EXPECT_EQ(p.summary.turns, 2 * p.summary.days);
    // A tie goes to side 1: at 50 against 50 the comparison is false and the expected winner is 1.
    EXPECT_EQ(p.summary.winner,
              p.summary.sides[0].popularity > p.summary.sides[1].popularity ? 0 : 1);
}

TEST(StageRunSoak, RandomPressesWithPhysicalDiceEndEveryStageSoundly) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    for (int stage = 0; stage < content->GetStageCount(); ++stage) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            MemoryFileSystem files;
            StageRun::Options o{.stage = stage,
                                .seed = seed,
                                .user = StageRun::User::Random,
                                .dice = DiceMode::Physical};
            ExpectSound(Play(content, o, files), stage, seed);
        }
    }
}

TEST(StageRunSoak, TheAutopilotEndsEveryStageSoundly) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    for (int stage = 0; stage < content->GetStageCount(); ++stage) {
        int wins = 0, squares = 0;
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            MemoryFileSystem files;
            const Played p = Play(content, {.stage = stage, .seed = seed}, files);
            ExpectSound(p, stage, seed);
            wins += p.summary.winner == 0;
            // Summed over the levels and the ten seeds, so a total above 10 means more than one
            // square a game on average.
            for (int n : p.summary.sides[0].squares_by_level)
                squares += n;
            for (const StageSummary::Side& side : p.summary.sides) {
                // A stronghold is never undone, so one held on a day is still held at the end.
                if (side.stronghold_days > 0) {
                    EXPECT_TRUE(side.held_stronghold) << seed;
                }
            }
        }
        // The user's side takes part in the race: it holds vote banks and wins some, not all.
        EXPECT_GT(squares, 10) << "stage " << stage;
        EXPECT_GT(wins, 0) << "stage " << stage;
        EXPECT_LT(wins, 10) << "stage " << stage;
    }
}

TEST(StageRun, ASeedReplaysAndAStopWithResumePlaysOnAsAnUninterruptedRun) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    for (DiceMode dice : {DiceMode::Fast, DiceMode::Physical}) {
        for (int stage = 0; stage < content->GetStageCount(); ++stage) {
            SCOPED_TRACE(testing::Message() << "stage " << stage
                                            << (dice == DiceMode::Fast ? ", fast" : ", physical"));
            StageRun::Options o{.stage = stage, .seed = 7, .dice = dice};
            // Separate file systems keep the runs from meeting each other's session files; c alone
            // is used twice, by the stop and the resume after it.
            MemoryFileSystem a, b, c;
            const Played whole = Play(content, o, a);
            EXPECT_EQ(Play(content, o, b).summary.ToJson(), whole.summary.ToJson());

            o.days = 3;
            const Played first = Play(content, o, c);
            ASSERT_EQ(first.outcome, StageRun::Outcome::Stopped);
            EXPECT_EQ(first.summary.days, 3);
            // -1 lifts the day limit, so the resumed run goes on to voting day. Its summary also
            // counts the three days played before the stop, or it could not equal the whole run's.
            o.days = -1;
            o.resume = true;
            const Played rest = Play(content, o, c);
            EXPECT_EQ(rest.summary.ToJson(), whole.summary.ToJson());
        }
    }
}

// Played on its own, a stage reads a destiny story at once, and only once: the square's event
// goes on with the story's own question, as after the dialogue scene.
TEST(StageRun, ADestinyStoryIsReadOnceAndItsEventGoesOn) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    StageData& stage = content->_stage_datas[0];
    std::vector<DestinyBaseEvent> events;
    for (const DestinyBaseEvent& e : stage._destiny_events) {
        // An event of another type is taken only while the list is empty. A matching story met
        // earlier would fill that place, so the content's order matters: the code below needs the
        // story at index 1.
        if (e.Type() != DestinyType::STORY && events.empty()) events.push_back(e);
        if (e.Type() == DestinyType::STORY && e.Event_num() == 0) events.push_back(e);
    }
    ASSERT_EQ(events.size(), 2u);
    events[1]._after_stage_story_num = -1;
    stage._destiny_events = events;
    stage._destiny_stories_events.resize(1);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        MemoryFileSystem files;
        StageRun::Options o{.stage = 0, .seed = seed, .max_seconds = 20000};
        ExpectSound(Play(content, o, files), 0, seed);
    }
}

// Random taps replay from the seed; a resumed run may tap otherwise, since what is on the
// screen between turns (the map view, the skip switch) is no part of the session files.
TEST(StageRun, RandomTapsReplayFromTheSeed) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    StageRun::Options o{.stage = 2, .seed = 3, .user = StageRun::User::Random};
    MemoryFileSystem a, b;
    EXPECT_EQ(Play(content, o, a).summary.ToJson(), Play(content, o, b).summary.ToJson());
}

// Headless, the autopilot's side skips each of the computer's turns with the skip button.
TEST(StageRun, TheAutopilotSkipsTheOpponentsTurnsWithTheSkipButton) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    MemoryFileSystem files;
    StageRun run(content, {.stage = 1, .seed = 2, .days = 3}, &files);
    std::string error;
    ASSERT_TRUE(run.Prepare(error)) << error;
    std::vector<int> skipped;  // whose turn it was at each press
    StageScene& scene = run.scene();
    // Added after Prepare and before Play, so that the first day's press is recorded too. Only
    // presses that turn skipping on are kept.
    scene.stageUI()._OnSkipOpponent.Add([&](bool skip) {
        if (skip) skipped.push_back(scene.stageSession().WhoseTurn());
    });
    EXPECT_EQ(run.Play(), StageRun::Outcome::Stopped);
    // Three days hold one computer's turn each, hence three presses, each made while it was
    // candidate 1's turn.
    EXPECT_EQ(skipped, (std::vector<int>{1, 1, 1}));
}

// Two more days from the starting skill: the stage runs 22 days of two turns each.
TEST(StageRun, DaysAndTurnsCountFromTheCountdownTheStageStartedWith) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    const int authored = content->_stage_datas[1].Countdown();
    MemoryFileSystem files;
    StageRun run(content, {.stage = 1, .seed = 4}, &files);
    std::string error;
    ASSERT_TRUE(run.Prepare(error)) << error;
    // The skill has to be chosen before Play: the countdown seen at the first turn already holds
    // the two extra days.
    run.game().userData().SelectStartingSkill(2);  // 延後投票
    std::vector<int> countdowns;
    // Noted at the user's turns alone, which gives one countdown a day; the first is the one the
    // stage started with.
    run.scene().stageManager().OnPlayersTurnEvent.Add([&](int who) {
        if (who == 0) countdowns.push_back(run.scene().stageSession().Data()._current_countdown);
    });
    ASSERT_EQ(run.Play(), StageRun::Outcome::Voted);
    ASSERT_EQ(countdowns.front(), authored + 2);
    EXPECT_EQ(run.Summary().days, authored + 2);
    // With 20 days in the content that makes 22 days and 44 turns.
    EXPECT_EQ(run.Summary().turns, 2 * (authored + 2));
}

TEST(StageRun, ResumingWithoutSavedFilesOrAnUnknownStageIsRefused) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    MemoryFileSystem files;
    std::string error;
    StageRun none(content, {.stage = 0, .resume = true}, &files);
    EXPECT_FALSE(none.Prepare(error));
    EXPECT_EQ(error, "no saved session of stage 0");
    StageRun unknown(content, {.stage = 9}, &files);
    EXPECT_FALSE(unknown.Prepare(error));
    EXPECT_EQ(error, "the game has no stage 9");
}

TEST(SessionInvariants, TurnsMustAlternateAndTheCountdownFallAfterTheOpponentsTurn) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    MemoryFileSystem files;
    StageRun run(content, {.stage = 0}, &files);
    std::string error;
    ASSERT_TRUE(run.Prepare(error)) << error;
    StageScene& scene = run.scene();
    // The watch must exist before Start, or it would miss the user's first turn, against which the
    // next one is judged.
    SessionInvariants watch(scene);
    ASSERT_TRUE(scene.Start());  // the user's first turn, at countdown 15
    // Fakes a turn without playing it. The countdown is set before the event is raised, so that
    // the watch finds the new value when the event arrives.
    auto turn = [&](int who, int countdown) {
        scene.stageSession().Data()._current_countdown = countdown;
        scene.stageManager().OnPlayersTurnEvent.Invoke(who);
    };
    turn(1, 15);
    turn(0, 14);
    EXPECT_TRUE(watch.Ok());
    // Each of these three breaks one rule. A turn is measured against the one just before it,
    // right or wrong: after the early fall to 13, candidate 0 at 13 is reported as 13 to 13, since
    // a fall to 12 was due.
    turn(0, 14);
    turn(1, 13);
    turn(0, 13);
    EXPECT_EQ(watch.Violations(),
              (std::vector<std::string>{"candidate 0 plays twice in a row",
                                        "countdown went from 14 to 13 at candidate 1's turn",
                                        "countdown went from 13 to 13 at candidate 0's turn"}));
}

}  // namespace
}  // namespace vb
