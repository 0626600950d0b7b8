/*
 * Plays the headquarters through the stage screen, once passing it with a complete route and once
 * stopping on it. Passing pays the route money and offers a bonus for an ad before the walk goes
 * on. Stopping offers an ability upgrade first and then the user's own squares. StartAt puts the
 * user on the supervisor's square, one step before the headquarters, so the roll decides which of
 * the two happens.
 */
#include <gtest/gtest.h>

#include "game/abilities/BaseAbility.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/ui/panels/RouteCompletePanelCtrl.h"
#include "game/ui/panels/UpgradeAbilityPanelCtrl.h"
#include "game/ui/panels/UpgradeTilePanelCtrl.h"
#include "platform/ads/LocalAdsService.h"
#include "tests/game/events/electoral/TileEventScenario.h"

namespace vb::test {
namespace {

struct HeadquarterScenarioTest : TileEventScenario {
    // Marks both regions as visited, so the route is complete without walking it.
    void CompleteRoute() {
        for (Region r : {Region::SIYI_VILLAGE, Region::GUILD})
            User().SetRouteRecord(r, true);
    }
};

TEST_F(HeadquarterScenarioTest, PassingWithACompleteRouteTheWatchedAdPaysTheBonusAndMovesOn) {
    // The outcome is scripted before the stage starts, so the ad opened by the button finishes
    // without a person watching.
    game->adsService()->SetPolicy(AdOutcomePolicy::Scripted({AdOutcome::Finish}));
    // From the supervisor two steps pass the headquarters and stop on the siyi core.
    StartAt("Supervisor", "Destiny", [&] { CompleteRoute(); });
    Roll(2);
    RouteCompletePanelCtrl* panel = WaitForPanel<RouteCompletePanelCtrl>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ui::TextOf(panel->root(), "AdBtn/BonusMultiplierText"), "2.5x");
    EXPECT_EQ(ui::TextOf(panel->root(), "MoneyText/Num"), "\uFF0B$300K");
    // The 300 is paid before any button is pressed, and the route record is cleared with it, so a
    // new route has to be walked for the next payment.
    EXPECT_EQ(User().Money(), 3300);
    EXPECT_FALSE(User().GetRouteComplete());

    // The watched ad pays 450 and goes on as the confirm would.
    ASSERT_TRUE(Press(panel->root(), "AdBtn"));
    Run(1.2);
    // The ad adds 300 * 1.5 = 450 to the 300 already paid. Together they make 750, the 2.5 times
    // shown on the button.
    EXPECT_EQ(User().Money(), 3750);
    EXPECT_TRUE(
        RunUntil([&] { return User().GetCurrentTile()->name() == "Core_SIYI_VILLAGE"; }, 5));
    // The panel interrupted the walk after the first of two steps; the second is taken once the ad
    // is over.
    EXPECT_EQ(User().Steps_to_go(), 0);
}

TEST_F(HeadquarterScenarioTest, StoppingOffersTheAbilityUpgradeThenTheOwnSquares) {
    definition._ability_name = "DoubleDice";
    std::vector<std::unique_ptr<BaseAbility>> abilities;
    abilities.push_back(std::make_unique<BaseAbility>(definition));
    User().SetAbilities(std::move(abilities));
    StartAt("Supervisor", "Destiny", [&] {
        // Exactly the price of an ability upgrade, which the scenario sets to 2 points.
        User().BlackMarketPoint(2);
        OccupyTileEvent::Occupy(User(), Square("E_SIYI_VILLAGE_0"), 0, 0);
        OccupyTileEvent::Occupy(User(), Square("E_GUILD_1"), 0, 0);
    });
    Roll(1);
    UpgradeAbilityPanelCtrl* panel = WaitForPanel<UpgradeAbilityPanelCtrl>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(log.Contains("Show ability upgrade panel"));
    EXPECT_EQ(ui::TextOf(panel->root(), "Cards/Card0/Name"), "DoubleDice");
    // Declining the ability upgrade does not end the event, and the squares are still offered.
    ASSERT_TRUE(Press(panel->root(), "CancelBtn"));

    // Collection order: E_GUILD_1 before E_SIYI_VILLAGE_0; the arrows page to the second.
    UpgradeTilePanelCtrl* squares = WaitForPanel<UpgradeTilePanelCtrl>();
    ASSERT_NE(squares, nullptr);
    ASSERT_EQ(squares->tiles_num, 2);
    EXPECT_TRUE(ui::IsShown(squares->root(), "SelectTileArrow"));
    ASSERT_TRUE(Press(squares->root(), "SelectTileArrow/NextBtn"));
    ASSERT_TRUE(Press(squares->root(), "LevelBtn0"));
    // LevelBtn0 acts on the square the arrow paged to and leaves the first one alone.
    EXPECT_EQ(Square("E_SIYI_VILLAGE_0").GetLevel(), 1);
    EXPECT_EQ(Square("E_GUILD_1").GetLevel(), 0);
    // Level 1 costs 150 - 100 = 50. The route is not complete here, so no route money is added to
    // the 3000.
    EXPECT_EQ(User().Money(), 2950);
    EXPECT_TRUE(RunUntil([&] { return scene->stageSession().WhoseTurn() == 1; }, 5));
}

}  // namespace
}  // namespace vb::test
