/*
 * Checks two headquarters panels on their own, opened by the test and not by a stop on the board.
 * The test fills a panel with values, presses its buttons and records the events it raises. The
 * shared scheduler drives the timed effect, so the test decides how much time passes between a
 * press and its result.
 */
#include <gtest/gtest.h>

#include "tests/game/events/SkipStylePanels.h"

#include "game/audio/SFXPlayer.h"
#include "game/ui/panels/RouteCompletePanelCtrl.h"
#include "game/ui/panels/UpgradeAbilityPanelCtrl.h"
#include "platform/resources/Resources.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Templates.h"
#include "tests/game/events/electoral/ElectoralFixture.h"

namespace vb::test {
namespace {

// Bases are built in the order listed, so the scheduler handed to SkipStylePanels must come from a
// base before it. The member sfx is built after all of them.
struct HeadquarterPanelsTest : ::testing::Test, ElectoralFixture, SkipStylePanels {
    HeadquarterPanelsTest() : SkipStylePanels(scheduler) {}
    SFXPlayer sfx{scheduler};
};

TEST_F(HeadquarterPanelsTest, RouteCompleteShowsTheBonusTotalAndTheButtonsOfWhoIsOnTurn) {
    for (bool opponent : {false, true}) {
        // Names the side in failure messages, as both passes run the same lines.
        SCOPED_TRACE(opponent ? "opponent" : "user");
        auto panel = Open<RouteCompletePanelCtrl>(1.5f, opponent);
        panel->ChangeMessage(300);
        const ui::Node& root = panel->root();
        // The panel is given the bonus factor 1.5 and shows the total with the plain payment
        // included: 1 + 1.5 = 2.5.
        EXPECT_EQ(ui::TextOf(root, "AdBtn/BonusMultiplierText"), "2.5x");
        EXPECT_EQ(ui::TextOf(root, "MoneyText/Num"), "\uFF0B$300K");
        // The ad and the user's own confirm are hidden on the opponent's turn, which leaves only
        // the plain confirm.
        EXPECT_EQ(ui::IsShown(root, "AdBtn"), !opponent);
        EXPECT_EQ(ui::IsShown(root, "ConfirmBtn_User"), !opponent);
        EXPECT_EQ(ui::IsShown(root, "ConfirmBtn"), opponent);
        int confirmed = 0;
        panel->OnConfirmBtnClickedEvent.Add([&] { ++confirmed; });
        // The confirm the side on turn presses (the autopilot's and the stand-in's too).
        ButtonClickOnce* confirm = panel->TurnConfirmBtn();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->node().name(), opponent ? "ConfirmBtn" : "ConfirmBtn_User");
        EXPECT_TRUE(confirm->Submit());
        EXPECT_EQ(confirmed, 1);
        EXPECT_TRUE(panel->Destroyed());
    }
}

TEST_F(HeadquarterPanelsTest, TheChosenCardIsUpgradedAfterItsEffect) {
    NewStage(200);
    // Three points cover the price of 2 passed to Show below. Card 0 is raised to level 4 so that
    // it can no longer be chosen.
    P().BlackMarketPoint(3);
    for (int k = 0; k < 4; ++k)
        P().AddAbilityLevel(0);
    auto panel = Open<UpgradeAbilityPanelCtrl>();
    // Nothing is chosen yet, so there is nothing to confirm.
    EXPECT_FALSE(panel->ConfirmBtn->interactable());
    panel->Show(P(), 2, 4);
    const ui::Node& root = panel->root();
    EXPECT_EQ(ui::TextOf(root, "BlackMarketPointNum"), "黑市贊助點數：3");
    EXPECT_EQ(ui::TextOf(root, "Hint"), "升級所需點數：2");
    EXPECT_EQ(ui::TextOf(root, "Cards/Card1/Name"), PlayerSessionDataManager::kShieldAbilityName);
    // Level 4 shows three stars and cannot be chosen again; the third card has no ability.
    for (const char* star : {"Star1", "Star2", "Star3"})
        EXPECT_TRUE(ui::IsShown(root, std::string("Cards/Card0/Stars/") + star));
    EXPECT_FALSE(ui::CanPress(root, "Cards/Card0"));
    EXPECT_FALSE(ui::IsShown(root, "Cards/Card2"));

    // One list collects all three events, so the order between them is checked as well as their
    // number.
    std::vector<std::string> raised;
    panel->OnAbilityCardClickedEvent.Add(
        [&](int idx) { raised.push_back("card " + std::to_string(idx)); });
    panel->OnUpgradeBtnClickedEvent.Add(
        [&](int idx) { raised.push_back("upgrade " + std::to_string(idx)); });
    panel->OnConfirmBtnClickedEvent.Add([&] { raised.push_back("confirm"); });
    std::vector<std::string> sounds;
    sfx.OnPlayEffect.Add([&](const std::string& name) { sounds.push_back(name); });

    EXPECT_TRUE(ui::Submit(root, "Cards/Card1"));
    EXPECT_TRUE(ui::IsShown(root, "Cards/Card1/Highlight"));
    // The press starts the effect and its sound at once, but the upgrade itself is held back until
    // the effect has ended.
    EXPECT_TRUE(panel->ConfirmBtn->Press());
    EXPECT_TRUE(ui::IsShown(root, "Effect"));
    EXPECT_EQ(panel->effect.position().x, 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Magic_0"}));
    // While the effect runs, neither another choice nor a cancel is accepted, so the card to be
    // upgraded cannot change.
    EXPECT_FALSE(ui::Submit(root, "Cards/Card1"));
    EXPECT_FALSE(panel->CancelBtn->Press());
    // Stops 0.05 s short of the end: only the choice has been raised. The next 0.1 s crosses the
    // end.
    scheduler.RunFor(UpgradeAbilityPanelCtrl::kEffectSeconds - 0.05);
    EXPECT_EQ(raised, (std::vector<std::string>{"card 1"}));
    scheduler.RunFor(0.1);
    // The upgrade comes before the confirm, so a listener that moves the game on at the confirm
    // finds the upgrade already raised.
    EXPECT_EQ(raised, (std::vector<std::string>{"card 1", "upgrade 1", "confirm"}));
    EXPECT_TRUE(panel->Destroyed());
}

}  // namespace
}  // namespace vb::test
