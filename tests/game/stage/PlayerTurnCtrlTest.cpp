/*
 * Plays single turns through the turn controller of TurnFixture on a straight eight-square track,
 * for the user (index 0) and the opponent (index 1). Each test builds the track, hooks its
 * listeners up, starts the turn and then lets virtual time pass on the fixture's scheduler. What
 * is checked before RunFor has therefore happened inside the call itself, while dice results and
 * steps need the clock to run.
 */
#include "game/stage/PlayerTurnCtrl.h"

#include <gtest/gtest.h>

#include "game/stage/OpponentInputLayer.h"
#include "tests/game/stage/TurnFixture.h"

namespace vb {
namespace {

using test::TurnFixture;
constexpr int RIGHT = 1;

// Both kinds of call go into one list, so a test can check their order relative to each other as
// well as their number.
struct RecordingInputLayer : OpponentInputLayer {
    void SetInputEnabled(bool enabled) override { calls.push_back(enabled ? "on" : "off"); }
    void Skip(bool skip) override { calls.push_back(skip ? "skip" : "no skip"); }
    std::vector<std::string> calls;
};

// A straight track T0 .. T7 with the piece on T1, come from T0.
void PlaceOnTrack(TurnFixture& f) {
    for (int i = 0; i < 8; ++i)
        f.board.Add("T" + std::to_string(i));
    for (int i = 0; i < 7; ++i)
        f.board.Join("T" + std::to_string(i), RIGHT, "T" + std::to_string(i + 1));
    f.Place("T1", 0, "T0");
}

TEST(PlayerTurnCtrlTest, TheUsersRollButtonRollsOnceAndTheSumStartsTheMove) {
    TurnFixture f(0, DiceMode::Fast);
    PlaceOnTrack(f);
    Event<> rollButton;
    f.roll.SetRollButton(&rollButton);
    int started = 0, rolled = 0;
    f.turn.OnStartTurn.Add([&] { ++started; });
    f.turn.OnDiceRolledEvent.Add([&] { ++rolled; });
    f.random.Script({4});

    f.turn.StartTurn();
    EXPECT_TRUE(f.log.Contains("StartTurn"));
    EXPECT_EQ(started, 1);
    rollButton.Invoke();
    // Long enough for the roll to be handed over and the first step to begin, which takes the
    // scripted 4 down to 3 steps to go.
    f.scheduler.RunFor(0.75);
    EXPECT_EQ(rolled, 1);
    EXPECT_EQ(f.pm->Steps_to_go(), 3) << "four rolled, the first step under way";
    EXPECT_TRUE(f.move->Moving());
    EXPECT_FALSE(f.roll.IsEnabled());
    EXPECT_FALSE(f.dice.HasReceiver());

    rollButton.Invoke();  // the dice are done for this turn
    EXPECT_FALSE(f.dice.Rolling());
}

TEST(PlayerTurnCtrlTest, DetainedCandidateRunsItsSquareAgainWithoutDice) {
    for (int who : {0, 1}) {
        TurnFixture f(who);
        RecordingInputLayer layer;
        f.turn.SetInputLayer(&layer);
        PlaceOnTrack(f);
        f.pm->SetDetentionTurn(2);

        f.turn.StartTurn();
        // No time has been run, so the arrival comes from within StartTurn. The piece is still on
        // T1 with no steps to go, hence "T1:0".
        EXPECT_EQ(f.arrivals, std::vector<std::string>{"T1:0"});
        EXPECT_FALSE(f.roll.IsEnabled());
        EXPECT_FALSE(f.log.Contains("StartTurn"));
        EXPECT_EQ(layer.calls,
                  who == 1 ? std::vector<std::string>{"on"} : std::vector<std::string>{});
    }
}

TEST(PlayerTurnCtrlTest, OpponentsTurnWakesItsInputAndScriptAndEndsCleanly) {
    TurnFixture f(1, DiceMode::Fast);
    PlaceOnTrack(f);
    RecordingInputLayer layer;
    f.turn.SetInputLayer(&layer);
    Event<bool> skipSwitch;
    f.turn.ConnectSkipSwitch(skipSwitch);
    std::vector<std::string> script;
    f.turn.OnTurnScriptEvent.Add([&](const std::string& message) {
        script.push_back(message);
        f.roll.RollDice();  // as the turn script does
    });
    // The track has no fork, so this stays 0. The listener also lets the end of the test show that
    // EndTurn empties the event, this listener included.
    int asked = 0;
    f.move->OnAskDirectionEvent.Add([&](PlayerMoveCtrl&) { ++asked; });

    f.turn.StartTurn();
    EXPECT_EQ(script, std::vector<std::string>{"OpponentsTurn"});
    skipSwitch.Invoke(true);
    EXPECT_EQ(f.move->move_speed, PlayerMoveCtrl::kSkipSpeed);
    f.scheduler.RunFor(0.75);
    EXPECT_GE(f.arrivals.size(), 1u);

    f.turn.EndTurn();
    // The switch stays connected after the turn has ended: switching it off still restores the
    // speed and still reaches the input layer, after its "off".
    skipSwitch.Invoke(false);
    EXPECT_EQ(f.move->move_speed, PlayerMoveCtrl::kNormalSpeed);
    EXPECT_EQ(layer.calls, (std::vector<std::string>{"on", "skip", "off", "no skip"}));
    EXPECT_FALSE(f.move->OnAskDirectionEvent.HasListeners());
    EXPECT_FALSE(f.roll.IsEnabled());
    EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace vb
