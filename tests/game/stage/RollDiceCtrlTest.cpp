/*
 * Checks how a roll gets from request to sum, with physical dice, drawn fast dice and recorded
 * throws that end on given values. Most tests go through the fixture's roll control, which passes
 * the sum on to its own event, while the later ones call the dice directly and register a receiver
 * themselves. The sum arrives only after a delay, so each test starts the roll and then runs the
 * scheduler until the receiver has been called. Scripted draws make the random choices repeatable
 * where exact values matter.
 */
#include "game/stage/RollDiceCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/stage/TurnFixture.h"

namespace vb {
namespace {

using test::TurnFixture;

TEST(RollDiceCtrlTest, TwoPhysicalDiceReportOnlyAfterBothHaveSettled) {
    TurnFixture f;
    f.roll.SetEnabled(true);
    f.roll.SetDiceCount(2);
    std::vector<double> settled;
    std::vector<int> sums;
    double handed_at = -1;
    f.roll.OnDiceRolledEvent.Add([&](int sum) {
        sums.push_back(sum);
        handed_at = f.scheduler.Now();
    });

    f.roll.RollDice();
    ASSERT_EQ(f.dice.DiceObjs().size(), 2u);
    int sum = 0;
    // The dice objects exist only once RollDice has been called, so their listeners are added
    // here, before any time passes in which a die could come to rest.
    for (const auto& die : f.dice.DiceObjs()) {
        die->OnDiceStoppedRollingEvent.Add([&](int value) {
            sum += value;
            settled.push_back(f.scheduler.Now());
        });
    }
    ASSERT_TRUE(f.scheduler.RunUntil([&] { return !sums.empty(); }, 60));

    ASSERT_EQ(settled.size(), 2u);
    EXPECT_EQ(sums, std::vector<int>{sum});
    EXPECT_EQ(f.pm->Steps_to_go(), sum);
    // The delay counts from the die that settles last. A delay counted from the first one would
    // show up here as a smaller difference.
    EXPECT_NEAR(handed_at - std::max(settled[0], settled[1]), RollDiceCtrl::kResultDelay, 0.02);
    EXPECT_TRUE(f.dice.DiceObjs().empty());
    EXPECT_FALSE(f.dice.Rolling());
    EXPECT_GE(std::count(f.sounds.begin(), f.sounds.end(), "Dice2"), 2);
}

TEST(RollDiceCtrlTest, FastModeOnlyDrawsAndStillWaitsBeforeTheSum) {
    TurnFixture f(0, DiceMode::Fast);
    f.random.Script({3, 5});
    f.roll.SetEnabled(true);
    f.roll.SetDiceCount(2);
    std::vector<int> sums;
    f.roll.OnDiceRolledEvent.Add([&](int sum) { sums.push_back(sum); });

    f.roll.RollDice();
    EXPECT_TRUE(f.dice.DiceObjs().empty());
    // The draw itself takes no time, but the sum must wait: nothing has come after 0.65 seconds,
    // and 3 + 5 = 8 is there after 0.75.
    f.scheduler.RunFor(0.65);
    EXPECT_TRUE(sums.empty());
    f.scheduler.RunFor(0.1);
    EXPECT_EQ(sums, std::vector<int>{8});
}

// Clip choice with the draws scripted: one die plays the drawn throw; several move on from
// the drawn one at least once, past throws an earlier die of the same value plays.
TEST(RollDiceCtrlTest, ScriptedRollsPlayRecordedThrowsEndingOnTheirValues) {
    struct Case {
        std::vector<int> values;
        std::vector<double> draws;
        std::vector<int> clips;  // index into the throws of the die's value
    };
    RecordedThrowLibrary library{Resources()};
    // In the last case each die draws 1 and moves on to 2. The 4 may use its throw 2 as well,
    // since it has a list of its own, but the second 6 finds throw 2 of 6 taken and goes on to 3.
    // In the middle case moving on from 3 wraps round to 0, and the second 4 then takes 1.
    for (const Case& c : {Case{{4}, {2}, {2}}, Case{{4, 4}, {3, 3}, {0, 1}},
                          Case{{6, 4, 6}, {1, 1, 1}, {2, 2, 3}}}) {
        TurnFixture f;
        f.roll.SetEnabled(true);
        std::vector<int> sums;
        f.roll.OnDiceRolledEvent.Add([&](int sum) { sums.push_back(sum); });
        for (double draw : c.draws)
            f.random.Script({draw});

        if (c.values.size() == 1) {
            f.roll.RollDice_ControlledNum(c.values[0]);
        } else {
            f.roll.RollDice_ControlledNum(c.values, static_cast<int>(c.values.size()));
        }
        const auto& dice = f.dice.DiceObjs();
        ASSERT_EQ(dice.size(), c.values.size());
        for (std::size_t i = 0; i < dice.size(); ++i) {
            const RecordedThrow* clip = dice[i]->AnimationEnd()->Clip();
            ASSERT_NE(clip, nullptr);
            // The library here is the test's own, so throws are compared by their text and not by
            // address.
            EXPECT_EQ(clip->Text(), library.ForFace(c.values[i])[c.clips[i]].Text()) << i;
        }
        if (dice.size() > 1) {
            // Drawn side by side: the throws were all recorded at the tray's centre.
            EXPECT_NEAR(dice[1]->Pose().position[0] - dice[0]->Pose().position[0],
                        RollDiceCtrl::kScriptedSpacing, 1e-4);
        }
        ASSERT_TRUE(f.scheduler.RunUntil([&] { return !sums.empty(); }, 10));
        int sum = 0;
        for (int v : c.values)
            sum += v;
        EXPECT_EQ(sums, std::vector<int>{sum});
        EXPECT_TRUE(std::find(f.sounds.begin(), f.sounds.end(), "Dice2") != f.sounds.end());
    }
}

TEST(RollDiceCtrlTest, TooFewRecordedThrowsStillFinishTheRoll) {
    TurnFixture f;
    Resources few(std::string(VOTEBANK_TEST_DATA_DIR) + "/dice");  // one good throw of 2
    // This control is built on the sparse throw folder. It stands apart from the fixture's roll
    // control, so the test subscribes to it directly.
    RollDiceCtrl dice(f.scheduler, f.random, few);
    std::vector<int> sums;
    dice.SubscribeOnDiceRolled([&](int sum) { sums.push_back(sum); });

    // The first 2 takes throw 0, the second 2 has to share it, and the 5 has no throw to play.
    // Each shortage is logged, yet the requested values still add up to 2 + 2 + 5 = 9.
    dice.RollDice_ControlledNum({2, 2, 5}, 3);
    ASSERT_TRUE(f.scheduler.RunUntil([&] { return !sums.empty(); }, 10));
    EXPECT_EQ(sums, std::vector<int>{9});
    EXPECT_TRUE(f.log.Contains("Every recorded throw of 2 is in use; throw 0 plays twice"));
    EXPECT_TRUE(f.log.Contains("No dice throws in Animations/Dice/5"));
}

TEST(RollDiceCtrlTest, TheLastReceiverRegisteredGetsTheSum) {
    TurnFixture f(0, DiceMode::Fast);
    std::vector<std::string> got;
    auto first = f.dice.SubscribeOnDiceRolled([&](int) { got.push_back("first"); });
    f.dice.SubscribeOnDiceRolled([&](int) { got.push_back("second"); });
    // There is one receiver at a time, and the second registration has already replaced the first.
    // Unsubscribing must compare tokens, or this call would remove the newer receiver and the sum
    // would reach no one.
    f.dice.UnsubscribeOnDiceRolled(first);  // an older token leaves the newer one

    f.dice.RollDice();
    f.scheduler.RunFor(1);
    EXPECT_EQ(got, std::vector<std::string>{"second"});
}

TEST(RollDiceCtrlTest, IgnoresBadRequestsAndASecondRollInFlight) {
    TurnFixture f(0, DiceMode::Fast);
    int results = 0;
    f.dice.RollDice();  // one die only for a registered receiver
    EXPECT_FALSE(f.dice.Rolling());
    f.dice.SubscribeOnDiceRolled([&](int) { ++results; });
    // None of these may start a roll: 7 and 0 are not faces of a die, one value is too few for two
    // dice, and four dice are too many. A receiver is registered by now, so the missing receiver
    // is not what stops them.
    f.dice.RollDice_ControlledNum(7);
    f.dice.RollDice_ControlledNum({4, 0}, 2);
    f.dice.RollDice_ControlledNum({4}, 2);
    f.dice.RollDice(4);
    EXPECT_FALSE(f.dice.Rolling());
    f.roll.SetDiceCount(4);
    // A count out of range leaves the earlier count of 1 in place instead of being clamped.
    EXPECT_EQ(f.roll.DiceCount(), 1);

    // The second request comes before any time has passed, so the first roll is still in flight.
    // One result shows that the second was neither queued nor merged into the first.
    f.dice.RollDice(1);
    f.dice.RollDice(2);
    f.scheduler.RunFor(2);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(f.log.Contains("A roll is already on its way; the new one is dropped"));
}

}  // namespace
}  // namespace vb
