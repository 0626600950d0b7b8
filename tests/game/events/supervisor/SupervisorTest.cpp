// Supervisor squares: the punishment amounts, the two dice of the release roll through the
// panel, the lightened punishment and the opponent's answers across two detentions.

#include "game/events/supervisor/SupervisorEventHandler.h"

#include <gtest/gtest.h>

#include "game/audio/SFXPlayer.h"
#include "game/events/supervisor/SupervisorAskListener.h"
#include "game/stage/PlayerRollDiceCtrl.h"
#include "game/ui/panels/SupervisorPanelCtrl.h"
#include "platform/ui/Inspect.h"
#include "tests/game/events/FortuneFixture.h"

namespace vb {
namespace {

using Feature = Supervisor::Feature;

// Panel() asks for the current panel on every call, while a reference kept from an earlier call
// still names the old one. The tests use the difference to see whether one panel has followed
// another.
struct SupervisorTest : test::FortuneFixture {
    SupervisorPanelCtrl& Panel() {
        EXPECT_NE(SupervisorPanelCtrl::self(), nullptr);
        return *SupervisorPanelCtrl::self();
    }
    bool Shown(const char* path) { return ui::IsShown(Panel().root(), path); }
    std::string Text(const char* path) { return ui::TextOf(Panel().root(), path); }
    // The square hands out its handler as a general type; the cast reaches the supervisor's own
    // functions, such as SetOpponentAI.
    SupervisorEventHandler& Handler() {
        return *dynamic_cast<SupervisorEventHandler*>(Square("Supervisor").GetEventHandler());
    }
    // The detained user's roll turn, with the two dice pressed one after the other.
    void RollForRelease(int first, int second) {
        // A count of 1 makes the stop a release roll and not a new detention, so it must be set
        // before StopOn. The function returns void because ASSERT macros need that.
        P().SetDetentionTurn(1);
        StopOn("Supervisor");
        scene->diceRandom().Script({static_cast<double>(first), static_cast<double>(second)});
        SupervisorPanelCtrl& dice = Panel();
        ASSERT_TRUE(dice.DiceBtns[0]->Press());
        // The first die has to land before the second one can be pressed.
        Run(0.8);
        ASSERT_TRUE(dice.DiceBtns[1]->Press());
        Run(0.8 + SupervisorPanelCtrl::kFinishedRollingDelay);
        // A different panel must be up by now, with the result of the two dice.
        ASSERT_NE(&Panel(), &dice);
    }
};

TEST_F(SupervisorTest, ThePunishmentTakesAShareButNeverLessThanTheDefault) {
    Open();
    struct Case {
        int money, pop;
        int expected_money, expected_pop;
    };
    // Ratio 0.1 for both; defaults 200 and 20.
    for (const Case& c : std::vector<Case>{
             {1000, 100, 200, 20}, {5000, 300, 500, 30}, {0, 0, 200, 20}, {-50, -5, 200, 20}}) {
        // Names the case by its money in failure messages.
        SCOPED_TRACE(c.money);
        P().Money(c.money);
        P().Total_Popularity(c.pop);
        // The larger of share and default counts: 5000 * 0.1 = 500 beats 200, while 1000 * 0.1 =
        // 100 does not. Zero and negative amounts also end at the default.
        EXPECT_EQ(GetPunishmentEvent::Money(P(), Stage()), c.expected_money);
        EXPECT_EQ(GetPunishmentEvent::Popularity(P(), Stage()), c.expected_pop);
    }
}

TEST_F(SupervisorTest, ADoubleFreesWithoutPenaltyAndTheTurnStartsAgain) {
    Open();
    std::vector<std::string> sounds;
    // Subscribed before the stop, so that the sounds of the first panel are recorded too.
    SFXPlayer::self()->OnPlayEffect.Add([&](const std::string& name) { sounds.push_back(name); });
    P().SetDetentionTurn(1);
    StopOn("Supervisor");
    SupervisorPanelCtrl& dice = Panel();
    EXPECT_TRUE(Shown("ChanceDetermineForm"));
    EXPECT_FALSE(Shown("ConfirmBtn_M"));
    // This form has no confirm at all; the dice are the only way on.
    EXPECT_EQ(dice.ConfirmBtn, nullptr);
    EXPECT_FALSE(dice.DiceBtns[1]->button().CanPress());
    // The buttons show their own dice until a face is thrown.
    EXPECT_FALSE(dice.DiceNumImage[0]->node().activeSelf());
    // The faces must be scripted before the first press, as the throws draw from this source in
    // order.
    scene->diceRandom().Script({4, 4});
    ASSERT_TRUE(dice.DiceBtns[0]->Press());
    // A thrown die is locked, so the first face cannot be replaced by a second try.
    EXPECT_FALSE(dice.DiceBtns[0]->button().CanPress());
    Run(0.8);
    EXPECT_TRUE(log.Contains("1st roll 4"));
    // The arrow points at the die to press next, and it disappears once both are thrown.
    EXPECT_FLOAT_EQ(dice.DiceArrow.position().x, dice.DiceBtns[1]->node().position().x);
    EXPECT_EQ(dice.DiceNumImage[0]->sprite, "Sprites/UI/DiceNum4");
    EXPECT_TRUE(dice.DiceNumImage[0]->node().activeSelf());
    EXPECT_FALSE(dice.DiceNumImage[1]->node().activeSelf());
    ASSERT_TRUE(dice.DiceBtns[1]->Press());
    Run(0.8);
    EXPECT_TRUE(log.Contains("2nd roll 4"));
    EXPECT_FALSE(dice.DiceArrow.activeSelf());
    Run(SupervisorPanelCtrl::kFinishedRollingDelay);
    // The name dice still refers to the old panel, which is closing while Shown below already asks
    // its successor.
    EXPECT_TRUE(dice.Closing());

    EXPECT_TRUE(Shown("ReleaseForm"));
    Run(0.3);
    ASSERT_TRUE(Panel().ConfirmBtn->Press());
    EXPECT_TRUE(log.Contains("Released"));
    // The count is cleared by the confirm, and a double costs nothing, so the initial 3000 is
    // untouched.
    EXPECT_EQ(P().Get_DetentionTurn(), 0);
    EXPECT_EQ(P().Money(), 3000);
    // Rolled and moved as in any turn.
    EXPECT_TRUE(scene->playerRollDice(0).IsEnabled());
    // Two panels opened, each with the window sound followed by its own.
    EXPECT_EQ(sounds,
              (std::vector<std::string>{"WindowOpen", "SP_Chance", "WindowOpen", "SP_Released"}));
}

TEST_F(SupervisorTest, AnythingButADoublePunishesAndThenFrees) {
    Open();
    P().Money(5000);
    P().Total_Popularity(300);
    // Two different faces, so the punishment panel follows.
    RollForRelease(4, 5);
    SupervisorPanelCtrl& punishment = Panel();
    EXPECT_TRUE(Shown("PunishmentForm"));
    // A tenth of each: 5000 * 0.1 = 500 and 300 * 0.1 = 30, both above the defaults of 200 and 20.
    EXPECT_EQ(Text("PunishmentForm/MoneyText/Num"), "−$500K");
    EXPECT_EQ(Text("PunishmentForm/PopularityText/Num"), "−30");
    // The user may pay or watch an ad.
    EXPECT_TRUE(Shown("AcceptBtn"));
    EXPECT_TRUE(Shown("AdBtn"));
    EXPECT_FALSE(Shown("ConfirmBtn_M"));
    // Accept doubles as the general confirm, so a caller that only knows ConfirmBtn, as the
    // opponent below does, pays the punishment.
    EXPECT_EQ(punishment.ConfirmBtn.get(), punishment.AcceptBtn);

    ASSERT_TRUE(punishment.AcceptBtn->Press());
    EXPECT_EQ(P().Money(), 4500);
    EXPECT_EQ(P().Total_Popularity(), 270);
    // Paying also ends the detention, and the same turn goes on with the normal dice.
    EXPECT_EQ(P().Get_DetentionTurn(), 0);
    EXPECT_TRUE(scene->playerRollDice(0).IsEnabled());
}

TEST_F(SupervisorTest, AWatchedAdHalvesThePunishmentAndShowsWhatWasTaken) {
    // The one ad of this test is scripted to be watched to the end.
    Open({AdOutcome::Finish});
    P().Money(5000);
    P().Total_Popularity(300);
    RollForRelease(4, 5);
    ASSERT_TRUE(Panel().AdBtn->Press());
    Run(1.2);
    // Half of 500 and half of 30 are taken as soon as the ad is over, before anything is
    // confirmed.
    EXPECT_EQ(P().Money(), 4750);
    EXPECT_EQ(P().Total_Popularity(), 285);
    EXPECT_EQ(Text("Title"), "罪刑減輕");
    EXPECT_EQ(Text("PunishmentForm/PunishmentContext"), "巴結監察官，判決獲得減輕");
    EXPECT_EQ(Text("PunishmentForm/MoneyText/Num"), "−$250K");
    EXPECT_EQ(Text("PunishmentForm/PopularityText/Num"), "−15");
    // Paid but not yet free: the confirm ends the detention and takes no further money.
    EXPECT_EQ(P().Get_DetentionTurn(), 1);
    ASSERT_TRUE(Panel().ConfirmBtn_M->Press());
    EXPECT_EQ(P().Get_DetentionTurn(), 0);
    EXPECT_EQ(P().Money(), 4750);
}

TEST_F(SupervisorTest, AnAdNotWatchedToTheEndLeavesTheFullPunishmentToConfirm) {
    Open({AdOutcome::Skip});
    P().Money(5000);
    P().Total_Popularity(300);
    RollForRelease(4, 5);
    SupervisorPanelCtrl& punishment = Panel();
    ASSERT_TRUE(punishment.AdBtn->Press());
    Run(1.2);
    // The same panel stays open and nothing has been taken, so the user can still choose between
    // ad and payment.
    EXPECT_EQ(&Panel(), &punishment);
    EXPECT_FALSE(punishment.Closing());
    EXPECT_EQ(P().Money(), 5000);
    EXPECT_TRUE(punishment.AdBtn->button().CanPress());
    ASSERT_TRUE(punishment.AcceptBtn->Press());
    // The skipped ad brings no reduction: the full 500 and 30 are due.
    EXPECT_EQ(P().Money(), 4500);
    EXPECT_EQ(P().Total_Popularity(), 270);
    EXPECT_EQ(P().Get_DetentionTurn(), 0);
}

// Answers as the opponent does, a moment after each ask: both dice one after the other,
// confirm for the rest.
struct CountingOpponent : SupervisorAskListener {
    // Only borrows the scheduler, which has to outlive this listener.
    explicit CountingOpponent(Scheduler& s) : scheduler(s) {}
    void SupervisorEventOptions(SupervisorEventHandler*, Feature feature) override {
        // Counted on every ask, before any answer, with the value of the feature as the index.
        ++asked[static_cast<std::size_t>(feature)];
        SupervisorPanelCtrl* panel = SupervisorPanelCtrl::self();
        if (feature == Feature::ChanceDetermine) {
            // Subscribed before the first die is pressed. The second press follows from the first
            // result, and the check of idx keeps the second result from pressing again.
            panel->OnDiceBtnClickedEvent.Add([panel](int idx, int) {
                if (idx == 0) panel->DiceBtns[1]->Submit();
            });
            scheduler.After(0.1, [panel] { panel->DiceBtns[0]->Submit(); });
        } else {
            // The pointer is copied into the callback because the local variable is gone when it
            // runs.
            scheduler.After(0.1, [panel] { panel->ConfirmBtn->Submit(); });
        }
    }
    Scheduler& scheduler;
    std::array<int, 6> asked{};
};

TEST_F(SupervisorTest, ADetainedReleasedAndDetainedAgainOpponentAnswersEachPanelOnce) {
    Open({AdOutcome::Finish});
    CountingOpponent opponent(game->scheduler());
    // The handler gets a pointer to a local object, which stays alive until the end of the test.
    Handler().SetOpponentAI(&opponent);
    // Starts a turn for the opponent directly, without playing the user's turn in between.
    // WhoseTurn has to be set first, so that the started turn belongs to side 1.
    auto opponents_turn = [&] {
        scene->stageSession().WhoseTurn(1);
        SM().StartPlayersTurn(1);
        return TurnEnds();
    };
    StopOn("Supervisor", 1);
    ASSERT_TRUE(TurnEnds());
    // The stop sets the count to 2. The next turn is spent waiting and lowers it to 1, and the
    // turn after that brings the dice.
    EXPECT_EQ(P(1).Get_DetentionTurn(), 2);
    ASSERT_TRUE(opponents_turn());
    EXPECT_EQ(P(1).Get_DetentionTurn(), 1);
    // A punishment, never lightened for the opponent; then its turn goes on with a roll of 1,
    // the last way of the fork, as the fixture's opponent weighs every square alike.
    scene->diceRandom().Script({2, 3, 1});
    ASSERT_TRUE(opponents_turn());
    EXPECT_EQ(P(1).Get_DetentionTurn(), 0);
    // A tenth of 3000 is 300, above the default of 200.
    EXPECT_EQ(P(1).Money(), 3000 - 300);
    EXPECT_EQ(P(1).GetCurrentTile()->name(), "Destiny");

    // Detained again: the first release's listeners are gone, so every panel is answered once.
    StopOn("Supervisor", 1);
    ASSERT_TRUE(TurnEnds());
    // Slot 0 counts the two stops. The waiting turn, the dice and the punishment were asked once
    // each so far, and slot 3 waits for a release by a double.
    EXPECT_EQ(opponent.asked, (std::array<int, 6>{2, 1, 1, 0, 1, 0}));
    ASSERT_TRUE(opponents_turn());
    // A double this time: freed without penalty, and the turn goes on with a roll of 1.
    scene->diceRandom().Script({3, 3, 1});
    ASSERT_TRUE(opponents_turn());
    // The second round adds one wait, one dice panel and one release, while the punishment in slot
    // 4 stays at 1. A listener left over from the first round would raise these counts further.
    EXPECT_EQ(opponent.asked, (std::array<int, 6>{2, 2, 2, 1, 1, 0}));
    EXPECT_EQ(P(1).Get_DetentionTurn(), 0);
    // Still only the first punishment has been paid.
    EXPECT_EQ(P(1).Money(), 3000 - 300);
    EXPECT_EQ(P(1).GetCurrentTile()->name(), "Destiny");
}

}  // namespace
}  // namespace vb
