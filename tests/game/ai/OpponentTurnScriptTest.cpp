// The opponent's turn script: started by "OpponentsTurn", waiting on the virtual clock, and
// never leaving the turn hanging: a script that cannot be read, fails, breaks out of its
// sandbox or runs away is logged and replaced by a plain roll.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ai/OpponentAI_TurnScript.h"
#include "tests/game/stage/TurnFixture.h"
#include "tests/platform/files/TempFolder.h"

namespace vb {
namespace {

struct OpponentTurnScript : ::testing::Test, test::TurnFixture {
    OpponentTurnScript() : TurnFixture(1, DiceMode::Fast) {
        Place("S", 0);
        turn.OnDiceRolledEvent.Add([this] { rolls.push_back(scheduler.Now()); });
    }
    void Place(const std::string& name, int steps) {
        board.Add(name);
        MoveFixture::Place(name, steps);
    }
    // The opponent's turn starts and runs for seconds.
    void PlayTurn(double seconds = 5) {
        turn.StartTurn();
        scheduler.RunFor(seconds, 0.01);
    }
    std::vector<double> rolls;
};

TEST_F(OpponentTurnScript, TheScriptWaitsOnTheGameClockAndRolls) {
    OpponentAI_TurnScript script(
        scheduler, "function OpponentsTurn()\n  wait(0.5)\n  Mark()\n  RollDice()\nend\n", "Turn",
        turn);
    std::vector<double> marks;
    script.host().Register("Mark", [&] { marks.push_back(scheduler.Now()); });
    ASSERT_TRUE(script.Loaded());
    PlayTurn();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0], 0.5, 0.011);
    EXPECT_EQ(rolls.size(), 1u);
    EXPECT_FALSE(log.Contains("a plain roll"));
}

TEST_F(OpponentTurnScript, AFailingScriptIsLoggedWithItsLineAndTheTurnRollsAnyway) {
    struct Case {
        const char* name;
        const char* code;
        const char* logged;
    };
    const Case cases[] = {
        {"error", "function OpponentsTurn()\n  wait(0.1)\n  error('lost')\nend\n",
         "Script error: Turn:3: lost"},
        {"no io", "function OpponentsTurn()\n  io.open('x')\nend\n",
         "Script error: Turn:2: attempt to index a nil value (global 'io')"},
        {"runaway", "function OpponentsTurn()\n  while true do end\nend\n", "Script error: Turn:2"},
        {"no roll", "function OpponentsTurn()\n  wait(0.1)\nend\n",
         "the opponent's turn script ended without rolling: a plain roll"},
        {"no handler", "x = 1\n", "the opponent's turn script failed: a plain roll"},
        {"syntax", "function OpponentsTurn(\n",
         "the opponent's turn script is not loaded: a plain roll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        rolls.clear();
        OpponentAI_TurnScript script(scheduler, c.code, "Turn", turn);
        PlayTurn();
        turn.EndTurn();
        EXPECT_EQ(rolls.size(), 1u);
        bool found = false;
        for (const std::string& line : log.texts())
            found = found || line.starts_with(c.logged);
        EXPECT_TRUE(found) << ::testing::PrintToString(log.texts());
    }
}

// Whatever a script spends, in instructions, library calls or waits, the turn rolls by the
// limit at the latest.
TEST_F(OpponentTurnScript, AHostileScriptNeverHoldsTheTurnPastTheLimit) {
    const char* bodies[] = {
        R"(local s = string.rep("a", 100000) s:gsub("a*a*a*a*a*b", ""))",
        R"(while true do pcall(string.rep, "x", 1e9) end)",
        "wait(1e300)",
        "wait_frames(1e15)",
        "while true do coroutine.yield() end",
        "while true do pcall(wait, 0) end",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        rolls.clear();
        const double start = scheduler.Now();
        OpponentAI_TurnScript script(
            scheduler, std::string("function OpponentsTurn()\n") + body + "\nend\n", "Turn", turn);
        ASSERT_TRUE(script.Loaded());
        PlayTurn(OpponentAI_TurnScript::kTurnLimit + 5);
        turn.EndTurn();
        ASSERT_EQ(rolls.size(), 1u);
        EXPECT_LE(rolls[0] - start, OpponentAI_TurnScript::kTurnLimit + 2);
    }
}

TEST_F(OpponentTurnScript, AScriptThatCannotBeReadLeavesPlainRolls) {
    test::TempFolder empty;
    Resources none(empty.Dir());
    OpponentAI_TurnScript script(scheduler, none, turn);
    EXPECT_FALSE(script.Loaded());
    EXPECT_TRUE(log.Contains("Cannot read the opponent's turn script Scripts/OpponentTurn"));
    PlayTurn();
    EXPECT_EQ(rolls.size(), 1u);
}

// The shipped script rolls after its pause, or, once it has fired an ability, 0.3 s after
// the use is over, however long that takes.
TEST_F(OpponentTurnScript, TheShippedScriptRollsOnceAnyAbilityUseIsOver) {
    struct Case {
        bool ready;
        double finished_at;
        double rolled_at;
    };
    // The dice's own settling time, the same after every call of RollDice().
    std::optional<double> settling;
    for (Case c : {Case{false, 0, 0.5}, Case{true, 2.3, 2.6}, Case{true, 7, 7.3}}) {
        SCOPED_TRACE(c.finished_at);
        rolls.clear();
        const double start = scheduler.Now();
        OpponentAI_TurnScript script(scheduler, resources, turn);
        ASSERT_TRUE(script.Loaded());
        int asked = 0;
        script.host().Register("CheckCanUse", [&] {
            ++asked;
            return c.ready;
        });
        script.host().RegisterCondition("AbilityUseFinished",
                                        [&] { return scheduler.Now() - start >= c.finished_at; });
        PlayTurn(10);
        turn.EndTurn();
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(rolls.size(), 1u);
        if (!settling) settling = rolls[0] - start - c.rolled_at;
        EXPECT_NEAR(rolls[0] - start - c.rolled_at, *settling, 0.021);
        EXPECT_FALSE(log.Contains("a plain roll"));
    }
}

}  // namespace
}  // namespace vb
