/*
 * Plays turns on a scripted stage and checks how long cool-downs and effects last, in one sitting
 * and across a reload. Candidate 0 is the user and 1 the opponent; a candidate's counters go down
 * when the rival's turn ends, except at the user's very first turn end. Abilities are made ready
 * in the callback given to Start, used from OnStartTurn or directly, and followed with TurnOf,
 * which moves play on to a candidate's turn. Reload tests go through Relaunch and then Start again
 * before they compare the restored state.
 */
#include <gtest/gtest.h>

#include "game/abilities/AbilityCtrl.h"
#include "game/board/Tile.h"
#include "game/stage/PlayerEffectManager.h"
#include "game/tutorial/TutorialAgent_Ability.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/abilities/AbilityStage.h"

namespace vb::test {
namespace {

using AbilityCtrlTest = AbilityStage;

TEST_F(AbilityCtrlTest, TheFirstDayCountsDownOnlyFromTheOpponentsTurnEnd) {
    Start();
    ASSERT_TRUE(TurnOf(1));
    // The user's first turn end leaves the opponent's cool-downs as they started.
    EXPECT_EQ(CDs(1), (std::vector<int>{4, 3, 5}));
    EXPECT_EQ(CDs(0), (std::vector<int>{4, 3, 5}));
    // The opponent's turn has ended: one comes off each of the user's three cool-downs, 4, 3, 5 to
    // 3, 2, 4, while its own stay put.
    ASSERT_TRUE(TurnOf(0));
    EXPECT_EQ(CDs(0), (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(CDs(1), (std::vector<int>{4, 3, 5}));
    // The user's second turn end does count, and both sides are level again.
    ASSERT_TRUE(TurnOf(1));
    EXPECT_EQ(CDs(1), (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(CDs(0), (std::vector<int>{3, 2, 4}));
}

TEST_F(AbilityCtrlTest, DoubleDiceRollsTwoDiceUntilTheOpponentsNextTurnEnds) {
    std::vector<int> diceAtRoll;
    // Notes the dice count at the moment of each of the user's rolls, since the count may have
    // changed by the time the test looks.
    scene->turnCtrl(0).OnDiceRolledEvent.Add(
        [&] { diceAtRoll.push_back(scene->playerRollDice(0).DiceCount()); });
    // Fires only while no roll has been noted, so the second turn rolls without the ability and
    // can show that the effect is over.
    Subscription fire = scene->turnCtrl(0).OnStartTurn.Subscribe([&] {
        if (diceAtRoll.empty()) scene->abilityCtrl(0).UseAbility(kDoubleDice);
    });
    // Cool-downs start full, so without Ready the use at the first turn start would be refused.
    Start([&] { Ready(0, kDoubleDice); });
    ASSERT_TRUE(RunUntil([&] { return !diceAtRoll.empty(); }, 5));
    EXPECT_EQ(diceAtRoll, std::vector<int>{2});
    EXPECT_TRUE(log.Contains("Use Ability0"));
    EXPECT_TRUE(log.Contains("Double Dice"));
    EXPECT_NE(scene->effectManager(0).FindEffect(PlayerEffectManager::kDoubleDice), nullptr);
    // Use puts the full length of 4 back on the cool-down at once, and the effect gets its single
    // turn.
    EXPECT_EQ(CDs(0)[kDoubleDice], 4);
    EXPECT_EQ(PM(0).GetAbilityRemainingEffectiveTurn(kDoubleDice), 1);

    ASSERT_TRUE(TurnOf(1));
    EXPECT_EQ(scene->playerRollDice(0).DiceCount(), 2);  // the user's turn end counts nothing
    // The opponent's turn end takes the effect from 1 to 0, which gives the second die back, and
    // the cool-down from 4 to 3.
    ASSERT_TRUE(TurnOf(0));
    EXPECT_EQ(scene->playerRollDice(0).DiceCount(), 1);
    EXPECT_EQ(PM(0).GetAbilityRemainingEffectiveTurn(kDoubleDice), 0);
    EXPECT_EQ(CDs(0)[kDoubleDice], 3);
    ASSERT_TRUE(RunUntil([&] { return diceAtRoll.size() == 2; }, 5));
    EXPECT_EQ(diceAtRoll[1], 1);
}

// The user fires free direction in its first turn; the stage is saved at the opponent's turn
// start, with one effect turn left.
TEST_F(AbilityCtrlTest, ReloadedInTheOpponentsTurnFreeDirectionKeepsThePreviousSquare) {
    Subscription fire = scene->turnCtrl(0).OnStartTurn.Subscribe(
        [&] { scene->abilityCtrl(0).UseAbility(kFreeDirection); });
    Start([&] { Ready(0, kFreeDirection); });
    ASSERT_TRUE(TurnOf(1));
    ASSERT_NE(PM(0).GetPrevTile(), nullptr);
    // Kept as a name because the reloaded stage has a board of its own, where a tile pointer from
    // before would mean nothing.
    const std::string prev = PM(0).GetPrevTile()->name();
    EXPECT_EQ(PM(0).GetAbilityRemainingEffectiveTurn(kFreeDirection), 1);

    // The handler captures the test and would use the ability again; it is released before the
    // stage it listens to is replaced.
    fire.Reset();
    Relaunch(true);
    Start();
    ASSERT_EQ(scene->stageSession().WhoseTurn(), 1);
    EXPECT_EQ(PM(0).GetAbilityRemainingEffectiveTurn(kFreeDirection), 1);
    ASSERT_NE(PM(0).GetPrevTile(), nullptr);
    // The piece has already moved under the effect, so applying it again on load must not wipe the
    // square it came from.
    EXPECT_EQ(PM(0).GetPrevTile()->name(), prev);
    // Re-applied on load, the effect shows nothing on the piece.
    EXPECT_EQ(scene->effectManager(0).FindEffect(PlayerEffectManager::kFreeDirection), nullptr);
}

TEST_F(AbilityCtrlTest, ReloadedWithinItsOwnTurnFreeDirectionFreesTheWayAgain) {
    Relaunch(false);
    // Plants the state of a use in progress: one effect turn left and a previous square still set.
    // The turn start then writes it to the save that the second Relaunch reads.
    Start([&] {
        PM(0).SetAbilityRemainingEffectiveTurn(kFreeDirection, 1);
        PM(0).SetPrevTile(scene->board().FindTile("Core_SIYI_VILLAGE"));
    });
    ASSERT_TRUE(RunUntil([&] { return log.Contains("StartTurn"); }, 5));
    ASSERT_NE(PM(0).GetPrevTile(), nullptr);  // saved so at the turn start

    Relaunch(false);
    Start();
    EXPECT_EQ(PM(0).GetAbilityRemainingEffectiveTurn(kFreeDirection), 1);
    // No previous square means no way is barred. The user has yet to move in this turn, so here
    // the reload clears it, unlike a reload in the opponent's turn.
    EXPECT_EQ(PM(0).GetPrevTile(), nullptr);
}

TEST_F(AbilityCtrlTest, AReloadedShieldInUseShowsOnThePieceAgain) {
    Subscription fire = scene->turnCtrl(0).OnStartTurn.Subscribe(
        [&] { scene->abilityCtrl(0).UseAbility(kShield); });
    Start([&] { Ready(0, kShield); });
    ASSERT_TRUE(TurnOf(1));
    EXPECT_TRUE(PM(0).HasShield());
    EXPECT_EQ(PM(0).GetAbilityRemainingEffectiveTurn(kShield), 2);

    fire.Reset();
    Relaunch(true);
    Start();
    EXPECT_TRUE(PM(0).HasShield());
    EXPECT_NE(scene->effectManager(0).FindEffect(PlayerEffectManager::kShield), nullptr);
    EXPECT_EQ(PM(0).GetAbilityRemainingEffectiveTurn(kShield), 2);
    // Still the full 5: the opponent's turn has not ended since the use, and loading takes nothing
    // off.
    EXPECT_EQ(CDs(0)[kShield], 5);
}

TEST_F(AbilityCtrlTest, TheShieldEndsAfterItsTurnsAndWhenSpentByName) {
    Start([&] {
        Ready(0, kShield);
        Ready(1, kShield);
    });
    AbilityCtrl& user = scene->abilityCtrl(0);
    AbilityCtrl& opponent = scene->abilityCtrl(1);
    // The other two abilities are still on their starting cool-downs, so the search passes them
    // and stops at the shield. With nothing ready it answers -1, as below.
    EXPECT_EQ(user.FirstReadyAbility(), kShield);
    user.UseAbility(kShield);
    opponent.UseAbility(kShield);
    EXPECT_FALSE(user.CheckCanUse(kShield));
    EXPECT_EQ(user.FirstReadyAbility(), -1);

    // Spent on the rival's square: the shield goes and is no longer in use.
    SM().CurrentPlayerEndAbility("鋼鐵X粉");
    // The call names an ability but no candidate: it acts on the one whose turn it is, the user,
    // and leaves the opponent's shield of the same name alone.
    EXPECT_FALSE(PM(0).HasShield());
    EXPECT_EQ(PM(0).GetAbilityRemainingEffectiveTurn(kShield), 0);
    EXPECT_TRUE(PM(1).HasShield());

    // Left alone, the opponent's lasts two ends of the user's turns after the first day.
    ASSERT_TRUE(TurnOf(1));
    // The opponent's shield starts with 2 turns. The user's first turn end takes none, the second
    // leaves 1 and the third 0; the cool-down goes 5, 4, 3 alongside.
    ASSERT_TRUE(TurnOf(0));
    ASSERT_TRUE(TurnOf(1));
    EXPECT_TRUE(PM(1).HasShield());
    EXPECT_EQ(PM(1).GetAbilityRemainingEffectiveTurn(kShield), 1);
    ASSERT_TRUE(TurnOf(0));
    ASSERT_TRUE(TurnOf(1));
    EXPECT_FALSE(PM(1).HasShield());
    EXPECT_EQ(CDs(1)[kShield], 3);
}

TEST_F(AbilityCtrlTest, AReadyAbilityReachesTheAbilityLessons) {
    // Has to be set before Start, while the stage is still to be put together.
    abilityLessons = true;
    Start([&] { Ready(0, kShield); });
    // Compares addresses: the lesson must point at the very button on the panel, not at one that
    // looks like it.
    EXPECT_EQ(scene->tutorial().ability()._abilityBtn,
              &scene->abilityPanel().AbilityBtns[kShield]->root());
}

TEST_F(AbilityCtrlTest, ShowInfoWritesTheDefinition) {
    Start();
    scene->abilityCtrl(0).ShowInfo(kShield);
    EXPECT_TRUE(log.Contains("名稱:鋼鐵X粉 | 說明:鋼鐵X粉的說明 | CD:5"));
}

}  // namespace
}  // namespace vb::test
