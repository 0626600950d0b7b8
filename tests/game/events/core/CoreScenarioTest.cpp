/*
 * Plays whole core events through the running stage, from the roll to the opponent's turn. StartAt
 * places the user and runs a setup callback, Roll scripts the steps, and WaitForPanel returns the
 * next panel, whose buttons are pressed by node path. Whether the roll passes the core or stops on
 * it decides which panels follow; recorded routes, owned squares and allies set up beforehand
 * steer the rest. A turn that reaches the opponent is the proof that the event ended, so the
 * panels have to be answered in the order they appear.
 */
#include <gtest/gtest.h>

#include "game/abilities/AllyEffects.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/ui/panels/AllyPanelCtrl.h"
#include "game/ui/panels/CoreTilePanelCtrl.h"
#include "game/ui/panels/MonsterRecordPanelCtrl.h"
#include "game/ui/panels/RouteRecordPanelCtrl.h"
#include "game/ui/panels/SellCrystalPanelCtrl.h"
#include "game/ui/panels/UpgradeTilePanelCtrl.h"
#include "platform/ads/LocalAdsService.h"
#include "tests/game/events/core/CoreScenario.h"

namespace vb::test {
namespace {

using MonsterRecord = PlayerSessionData::MonsterRecord;

struct CoreScenarioTest : CoreScenario {};

// From the chamber's last vote bank one step stops on the guild's core, where Aurora lives;
// the route there is recorded and the user owns a vote bank of the guild.
TEST_F(CoreScenarioTest, AtAnAllysCoreTheUpgradeCancelReturnsToTheCorePanelThenTheAllianceForms) {
    // With the route already recorded, no route panel comes before the core panel. Occupying the
    // square gives the upgrade button something to offer.
    StartAt("E_CHAMBER_OF_COMMERCE_1", "E_CHAMBER_OF_COMMERCE_0", [&] {
        User().SetRouteRecord(Region::GUILD, true);
        OccupyTileEvent::Occupy(User(), Square("E_GUILD_0"), 0, 0);
    });
    Roll(1);
    CoreTilePanelCtrl* core = WaitForPanel<CoreTilePanelCtrl>();
    ASSERT_NE(core, nullptr);
    const ui::Node& coreRoot = core->root();
    EXPECT_TRUE(ui::CanPress(coreRoot, "UpgradeBtn"));
    EXPECT_TRUE(ui::CanPress(coreRoot, "AllyBtn"));
    EXPECT_FALSE(ui::IsShown(coreRoot, "Block"));

    ASSERT_TRUE(Press(coreRoot, "UpgradeBtn"));
    UpgradeTilePanelCtrl* upgrade = WaitForPanel<UpgradeTilePanelCtrl>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->tiles_num, 1);
    EXPECT_FALSE(coreRoot.activeSelf());              // out of sight under the larger sub-panel
    EXPECT_FALSE(ui::CanPress(coreRoot, "AllyBtn"));  // one sub-panel at a time

    // The cancel brings the core panel back 0.5 s later, both buttons usable again.
    ASSERT_TRUE(Press(upgrade->root(), "CancelBtn"));
    // The two runs bracket the delay: still hidden at 0.4 s, back at 0.6 s.
    Run(0.4);
    EXPECT_FALSE(coreRoot.activeSelf());
    Run(0.2);
    EXPECT_TRUE(coreRoot.activeSelf());
    EXPECT_FALSE(ui::IsShown(coreRoot, "Block"));
    EXPECT_EQ(UI().currentPanel, core);
    EXPECT_TRUE(ui::CanPress(coreRoot, "UpgradeBtn"));
    EXPECT_TRUE(ui::CanPress(coreRoot, "AllyBtn"));
    // Had the cancel ended the event, three seconds would have been enough for the turn to move
    // on. The user must still be on turn, because the ally button is yet to be used.
    Run(3);
    EXPECT_EQ(scene->stageSession().WhoseTurn(), 0);  // the event still runs
    EXPECT_EQ(Square("E_GUILD_0").GetLevel(), 0);

    ASSERT_TRUE(Press(coreRoot, "AllyBtn"));
    AllyPanelCtrl* ally = WaitForPanel<AllyPanelCtrl>();
    ASSERT_NE(ally, nullptr);
    const ui::Node& allyRoot = ally->root();
    EXPECT_EQ(ui::TextOf(allyRoot, "AllyName"), "奧蘿拉");
    EXPECT_EQ(ui::TextOf(allyRoot, "Area"), "冒險者公會選區");
    // The node shows the second entry of the ally's description.
    EXPECT_EQ(ui::TextOf(allyRoot, "Description1"), "消息靈通");
    EXPECT_EQ(ally->BG_Ally.sprite, "Sprites/Characters/Chibi/Aurora");
    EXPECT_EQ(ui::TextOf(allyRoot, "FormBtn/FormBtnText"), "結為盟友");
    ASSERT_TRUE(Press(allyRoot, "FormBtn"));

    // The alliance takes effect with the press itself, before more time is run. Both discounts are
    // the ally's own numbers, 0.8 for occupying and 0.5 for upgrading.
    EXPECT_TRUE(User().FindAlly(&Aurora()));
    EXPECT_FLOAT_EQ(User().Region_OccupyDiscount(Region::GUILD), 0.8f);
    EXPECT_FLOAT_EQ(User().Region_UpgradeDiscount(Region::GUILD), 0.5f);
    EXPECT_TRUE(OpponentsTurn());
    EXPECT_EQ(CoreTilePanelCtrl::self(), nullptr);  // closed with the ally panel
}

TEST_F(CoreScenarioTest, BreakingAnAllianceUndoesItsEffectAndEndsTheEvent) {
    StartAt("E_CHAMBER_OF_COMMERCE_1", "E_CHAMBER_OF_COMMERCE_0", [&] {
        User().SetRouteRecord(Region::GUILD, true);
        // An alliance has two halves, the entry in the list and the effect on the multipliers. The
        // setup makes both by hand so that the break has both to undo.
        User().AddAlly(&Aurora());
        AllyEffects::Apply(Aurora(), User(), true);
    });
    Roll(1);
    CoreTilePanelCtrl* core = WaitForPanel<CoreTilePanelCtrl>();
    ASSERT_NE(core, nullptr);
    EXPECT_FALSE(ui::CanPress(core->root(), "UpgradeBtn"));  // no own square to upgrade
    ASSERT_TRUE(Press(core->root(), "AllyBtn"));
    AllyPanelCtrl* ally = WaitForPanel<AllyPanelCtrl>();
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(ui::TextOf(ally->root(), "FormBtn/FormBtnText"), "解除盟友");
    ASSERT_TRUE(Press(ally->root(), "FormBtn"));

    EXPECT_FALSE(User().FindAlly(&Aurora()));
    // From 0.8 back to the neutral 1.0. A break that only removed the list entry would leave 0.8
    // here.
    EXPECT_FLOAT_EQ(User().Region_OccupyDiscount(Region::GUILD), 1.0f);
    EXPECT_TRUE(log.Contains("和奧蘿拉解除結盟"));
    EXPECT_TRUE(OpponentsTurn());
}

TEST_F(CoreScenarioTest, PassingAnUnrecordedCoreRecordsItAndAWatchedAdPaysTheBonus) {
    // Scripts the outcome of the ad before the turn starts, so the press further down counts as
    // watched to the end.
    game->adsService()->SetPolicy(AdOutcomePolicy::Scripted({AdOutcome::Finish}));
    // Two steps from the headquarters pass the village's core.
    StartAt("HQ", "Supervisor");
    Roll(2);
    RouteRecordPanelCtrl* panel = WaitForPanel<RouteRecordPanelCtrl>();
    ASSERT_NE(panel, nullptr);
    const ui::Node& root = panel->root();
    EXPECT_EQ(ui::TextOf(root, "RouteText"), "完成 核心SIYI_VILLAGE 競選行程");
    EXPECT_EQ(ui::TextOf(root, "MoneyText/Num"), "\uFF0B$200K");
    EXPECT_EQ(ui::TextOf(root, "AdBtn/BonusMultiplierText"), "2x");
    EXPECT_TRUE(User().GetRouteRecord(Region::SIYI_VILLAGE));
    // The subsidy of 200 is paid on top of the starting 3000 by the time the panel shows, before a
    // button is pressed.
    EXPECT_EQ(User().Money(), 3200);

    // The ad button also answers the panel: no confirm is pressed, yet the remaining step is
    // walked afterwards.
    ASSERT_TRUE(Press(root, "AdBtn"));
    Run(1.2);
    // The multiplier is 1, so the bonus is 200 x 1 and the money goes from 3200 to 3400. The last
    // check of the test makes sure that it is paid once.
    EXPECT_EQ(User().Money(), 3400);
    EXPECT_TRUE(RunUntil([&] { return User().GetCurrentTile()->name() == "E_SIYI_VILLAGE_0"; }));
    // The move ends on a free vote bank, which brings its own offer, and the turn stays with the
    // user until that is answered. The asserts inside the helper leave only the helper, so the
    // test goes on after a failure there.
    DeclineOccupy();
    EXPECT_TRUE(OpponentsTurn());
    EXPECT_EQ(User().Money(), 3400);
}

TEST_F(CoreScenarioTest, TheChamberBuysTheCrystalsBeforeTheRouteIsRecorded) {
    StartAt("E_SIYI_VILLAGE_1", "E_SIYI_VILLAGE_0", [&] { User().SetCrystalNum(3); });
    Roll(2);
    SellCrystalPanelCtrl* sell = WaitForPanel<SellCrystalPanelCtrl>();
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(ui::TextOf(sell->root(), "Context"), "販售聚魔水晶 x3");
    EXPECT_EQ(ui::TextOf(sell->root(), "MoneyText/Num"), "\uFF0B$300K");
    // The sale is done when its panel appears, and the confirm merely lets the event go on. The
    // route is recorded after that confirm, which is why it is still open here.
    EXPECT_EQ(User().CrystalNum(), 0);
    EXPECT_FALSE(User().GetRouteRecord(Region::CHAMBER_OF_COMMERCE));
    ASSERT_TRUE(Press(sell->root(), "ConfirmBtn"));

    RouteRecordPanelCtrl* route = WaitForPanel<RouteRecordPanelCtrl>();
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(User().GetRouteRecord(Region::CHAMBER_OF_COMMERCE));
    ASSERT_TRUE(Press(route->root(), "ConfirmBtn_User"));
    // 3000 to start with, 300 for the crystals and 200 for the route. The plain confirm adds no
    // bonus.
    EXPECT_EQ(User().Money(), 3500);
    DeclineOccupy();
    EXPECT_TRUE(OpponentsTurn());
}

TEST_F(CoreScenarioTest, TheGuildPunishesAFailedRecordAndTheEventGoesOn) {
    std::vector<std::string> sounds;
    game->sfx().OnPlayEffect.Add([&](const std::string& name) { sounds.push_back(name); });
    StartAt("E_CHAMBER_OF_COMMERCE_1", "E_CHAMBER_OF_COMMERCE_0", [&] {
        User().SetRouteRecord(Region::GUILD, true);
        User().SetMonsterRecord(MonsterRecord::FAILED);
        User().Total_Popularity(1000);
    });
    Roll(2);  // passes the guild's core
    MonsterRecordPanelCtrl* panel = WaitForPanel<MonsterRecordPanelCtrl>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ui::TextOf(panel->root(), "Context"), "魔物討伐失敗\n冒險者們對你感到失望");
    EXPECT_EQ(ui::TextOf(panel->root(), "PopText/Num"), "\u2212100");
    // A tenth of 1000 is 100, which lies within the range of 20 to 200 and is taken off unchanged.
    // Both the loss and the wiped record are in place before the confirm.
    EXPECT_EQ(User().Total_Popularity(), 900);
    EXPECT_EQ(User().GetMonsterRecord(), MonsterRecord::NONE);
    Run(0.3);
    // Other effects play during the turn as well, so the sound is searched for instead of
    // comparing the whole list.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "MonsterRecord_failed"), sounds.end());
    ASSERT_TRUE(Press(panel->root(), "ConfirmBtn"));
    EXPECT_TRUE(RunUntil([&] { return User().GetCurrentTile()->name() == "E_GUILD_0"; }));
    DeclineOccupy();
    EXPECT_TRUE(OpponentsTurn());
}

// The village's core has no ally: a stop offers the upgrade panel straight away, on the
// user's turn too, whether a tutorial listens or not; its cancel ends the event.
TEST_F(CoreScenarioTest, AStopAtACoreWithoutAnAllyOffersTheRegionsOwnSquares) {
    StartAt("HQ", "Supervisor", [&] {
        User().SetRouteRecord(Region::SIYI_VILLAGE, true);
        OccupyTileEvent::Occupy(User(), Square("E_SIYI_VILLAGE_1"), 0, 0);
        // A square of another region, owned as well, to show that the offer is limited to the
        // core's own region: one square is listed, not two.
        OccupyTileEvent::Occupy(User(), Square("E_GUILD_0"), 0, 0);
    });
    Roll(1);
    UpgradeTilePanelCtrl* upgrade = WaitForPanel<UpgradeTilePanelCtrl>();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_EQ(upgrade->tiles_num, 1);
    EXPECT_EQ(upgrade->_tiles[0], &Square("E_SIYI_VILLAGE_1"));
    ASSERT_TRUE(Press(upgrade->root(), "CancelBtn"));
    EXPECT_TRUE(OpponentsTurn());
    EXPECT_EQ(Square("E_SIYI_VILLAGE_1").GetLevel(), 0);
}

TEST_F(CoreScenarioTest, AStopWithNothingToOfferEndsAtOnce) {
    // The recorded route rules out the route panel, the village has no ally, and the user owns no
    // square there. The stop must end without waiting for an answer.
    StartAt("HQ", "Supervisor", [&] { User().SetRouteRecord(Region::SIYI_VILLAGE, true); });
    Roll(1);
    EXPECT_TRUE(OpponentsTurn());
    EXPECT_EQ(UI().LivePanels(), 0u);
}

}  // namespace
}  // namespace vb::test
