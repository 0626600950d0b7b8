// A detention played through the stage screen as a person would: the user stops on the
// supervisor's square, spends its next turn there, and two turns after the stop rolls the
// two dice, pays the punishment and plays the rest of that turn. The opponent's turns in
// between run as usual.

#include <gtest/gtest.h>

#include "game/ui/DirectionSelectPanel.h"
#include "game/ui/UserUICtrl.h"
#include "game/ui/panels/SupervisorPanelCtrl.h"
#include "platform/ui/Inspect.h"
#include "tests/game/events/FortuneFixture.h"

namespace vb {
namespace {

struct DetentionScenario : test::FortuneFixture {
    bool Tap(const ui::Node& node) { return game->ui().Click(node.WorldTransform().Apply({0, 0})); }
    bool TapButton(ButtonClickOnce* button) { return button != nullptr && Tap(button->node()); }
    SupervisorPanelCtrl* Panel() {
        RunUntil([] { return SupervisorPanelCtrl::self() != nullptr; }, 3);
        return SupervisorPanelCtrl::self();
    }
    bool UsersTurnStarts() {
        return RunUntil([&] { return scene->stageSession().WhoseTurn() == 0; }, 20);
    }
    // The opponent's whole turn: it rolls value and, weighing every square alike, takes the
    // last way of a fork.
    bool OpponentPlays(int value) {
        scene->diceRandom().Script({static_cast<double>(value)});
        return TurnEnds() && UsersTurnStarts();
    }
};

TEST_F(DetentionScenario, FromTheStopToTheReleaseTwoTurnsLater) {
    Open();
    UserUICtrl& user = scene->userUI();

    // Day 1: one step to the left of the headquarters is the supervisor's square.
    scene->diceRandom().Script({1});
    ASSERT_TRUE(RunUntil([&] { return user.RollDiceBtn.CanPress(); }, 1));
    ASSERT_TRUE(Tap(user.RollDiceBtn.node()));
    ASSERT_TRUE(RunUntil([] { return DirectionSelectPanel::self() != nullptr; }, 2));
    const ui::Node& ways = DirectionSelectPanel::self()->root();
    ASSERT_TRUE(Tap(*ways.Find("DirectionBtn3")));
    ASSERT_TRUE(Tap(*ways.Find("DirectionBtn3")));
    SupervisorPanelCtrl* detention = Panel();
    ASSERT_NE(detention, nullptr);
    EXPECT_EQ(P().GetCurrentTile()->name(), "Supervisor");
    EXPECT_TRUE(ui::IsShown(detention->root(), "DetentionForm"));
    EXPECT_TRUE(log.Contains("Detain"));
    ASSERT_TRUE(TapButton(detention->ConfirmBtn_M));
    ASSERT_TRUE(TurnEnds());
    ASSERT_TRUE(OpponentPlays(2));
    EXPECT_EQ(P(1).GetCurrentTile()->name(), "Destiny");

    // Day 2: no dice; the day is spent on the square.
    SupervisorPanelCtrl* detained = Panel();
    ASSERT_NE(detained, nullptr);
    EXPECT_TRUE(ui::IsShown(detained->root(), "FreezedForm"));
    EXPECT_FALSE(user.RollDiceBtn.CanPress());
    EXPECT_EQ(P().Get_DetentionTurn(), 1);
    ASSERT_TRUE(TapButton(detained->ConfirmBtn_M));
    ASSERT_TRUE(TurnEnds());
    ASSERT_TRUE(OpponentPlays(3));
    EXPECT_EQ(P(1).GetCurrentTile()->name(), "E_CHAMBER_OF_COMMERCE_1");

    // Day 3: the two dice, 4 and 5, bring the punishment.
    SupervisorPanelCtrl* chance = Panel();
    ASSERT_NE(chance, nullptr);
    EXPECT_TRUE(ui::IsShown(chance->root(), "ChanceDetermineForm"));
    scene->diceRandom().Script({4, 5});
    ASSERT_TRUE(TapButton(chance->DiceBtns[0].get()));
    ASSERT_TRUE(RunUntil([&] { return chance->DiceBtns[1]->button().CanPress(); }, 2));
    ASSERT_TRUE(TapButton(chance->DiceBtns[1].get()));
    ASSERT_TRUE(RunUntil([&] { return SupervisorPanelCtrl::self() != chance; }, 3));
    SupervisorPanelCtrl* punishment = Panel();
    ASSERT_NE(punishment, nullptr);
    EXPECT_EQ(ui::TextOf(punishment->root(), "PunishmentForm/MoneyText/Num"), "−$300K");
    ASSERT_TRUE(TapButton(punishment->AcceptBtn));
    EXPECT_EQ(P().Money(), 2700);
    EXPECT_EQ(P().Total_Popularity(), 80);
    EXPECT_EQ(P().Get_DetentionTurn(), 0);

    // Freed, the user rolls at once and moves on; passing the destiny square does nothing.
    scene->diceRandom().Script({2});
    ASSERT_TRUE(RunUntil([&] { return user.RollDiceBtn.CanPress(); }, 1));
    ASSERT_TRUE(Tap(user.RollDiceBtn.node()));
    ASSERT_TRUE(TurnEnds());
    EXPECT_EQ(P().GetCurrentTile()->name(), "DV_1");
    EXPECT_EQ(Countdown(), 8);
    EXPECT_EQ(P(1).Get_DetentionTurn(), 0);
}

}  // namespace
}  // namespace vb
