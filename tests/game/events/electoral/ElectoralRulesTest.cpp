/*
 * Checks the money and popularity rules of electoral squares by calling the event functions
 * directly, with no panel in between. A test sets the base price with NewStage, picks a square and
 * passes it through occupy, trespass, upgrade and grab, with P as candidate 0 and O as candidate
 * 1. The Check calls only quote an offer; the acting calls move money and popularity and change
 * the square. Effects add up within a test, so the expected sums depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include "game/board/ElectoralTile.h"
#include "game/events/electoral/ElectoralTileNotifications.h"
#include "game/events/electoral/GrabTileEvent.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/events/electoral/StrongholdCtrl.h"
#include "game/events/electoral/TrespassTileEvent.h"
#include "game/events/electoral/UpgradeTileEvent.h"
#include "tests/game/events/electoral/ElectoralFixture.h"

namespace vb::test {
namespace {

using Info = LevelUpgradeInfo;

// GoogleTest builds a new fixture object for each test, so members changed by one test do not
// carry over to the next.
struct ElectoralRulesTest : ::testing::Test, ElectoralFixture {};

TEST_F(ElectoralRulesTest, WorkedExampleNumberByNumber) {
    NewStage(200);
    ElectoralTile& tile = Siyi(0);
    // Level 0 is worth the base price itself. The later upgrade prices are differences between
    // these values.
    for (int lvl = 0; lvl < 5; ++lvl)
        EXPECT_EQ(tile.Data().Level_money_value(lvl), (std::array{200, 300, 800, 1300, 2000})[lvl]);

    EXPECT_EQ(OccupyTileEvent::CheckCanOccupy(P(), tile), (TileOffer{true, 200, 100}));
    OccupyTileEvent::Occupy(P(), tile, 200, 100);
    EXPECT_EQ(P().Money(), 4800);
    EXPECT_EQ(P().Total_Popularity(), 200);
    EXPECT_EQ(tile.GetOwner(), 0);
    EXPECT_EQ(tile.GetLevel(), 0);
    EXPECT_EQ(tile.GetGrabMoney(), 200);
    // The toll is 0.4 times the square's value, 0.4 * 200 = 80, and its popularity is half of
    // that.
    EXPECT_EQ(tile.GetCostMoney(), 80);
    EXPECT_EQ(tile.GetCostPopularity(), 40);

    // The toll is a transfer: O loses 80 money and 40 popularity, and P gains the same amounts.
    EXPECT_EQ(TrespassTileEvent::Trespass(O(), P(), tile), std::make_pair(80, 40));
    EXPECT_EQ(O().Money(), 4920);
    EXPECT_EQ(O().Total_Popularity(), 60);
    EXPECT_EQ(P().Money(), 4880);
    EXPECT_EQ(P().Total_Popularity(), 240);
    EXPECT_TRUE(log.Contains("E_SIYI_VILLAGE_0是0的地盤"));

    UpgradeTileEvent::Check check = UpgradeTileEvent::CheckCanUpgrade(P(), tile);
    EXPECT_TRUE(check.can);
    // Entries run from level 1 to level 4, and each price is the target's value less the current
    // one: 300 - 200 = 100 up to 2000 - 200 = 1800. A first field of 1 marks a level that P can
    // pay for.
    EXPECT_EQ(check.infos,
              (std::vector<Info>{{1, 100, 100}, {1, 600, 600}, {1, 1100, 1100}, {1, 1800, 1800}}));
    EXPECT_TRUE(UpgradeTileEvent::Upgrade(P(), tile, 4));
    EXPECT_EQ(P().Money(), 4880 - 1800);
    EXPECT_EQ(tile.GetCostMoney(), 800);
    EXPECT_EQ(tile.GetCostPopularity(), 400);
    // The gain is a third of the new toll popularity, truncated: 400 / 3 = 133.
    EXPECT_EQ(P().Total_Popularity(), 240 + 133);
    // Level 4 is the top, so no offer is left however much money P has.
    EXPECT_FALSE(UpgradeTileEvent::CheckCanUpgrade(P(), tile).can);
}

// Each product left to right in single precision, truncated: x.5 results show it.
TEST_F(ElectoralRulesTest, TollAndGrabApplyBothCandidatesMultipliersAndTruncate) {
    Params().grab_pop_multiplier = 1.25f;
    NewStage(200);
    ElectoralTile& tile = Siyi(0);
    const Region r = Region::SIYI_VILLAGE;
    // Occupying for 0 and 0 gives ownership without payment, so both candidates still hold 5000
    // when the toll is taken.
    OccupyTileEvent::Occupy(P(), tile, 0, 0);
    O().ModifyRegion_TrespassParams(r, 1.25f, 0.75f);
    P().ModifyRegion_OwnerParams(r, 1.5f, 1.25f);
    O().ModifyRegion_GrabParams(r, 0.75f, 1);
    P().ModifyRegion_LoyaltyParams(r, 1.25f, 0.75f);

    // 80 * 1.25 * 1.5 = 150; 40 * 0.75 * 1.25 = 37.5.
    EXPECT_EQ(TrespassTileEvent::Trespass(O(), P(), tile), std::make_pair(150, 37));
    // 200 * 0.75 * 1.25 = 187.5; round(1.2 * 100) * 1.25 * 0.75 = 112.5.
    const TileOffer grab = GrabTileEvent::CheckCanGrab(O(), P(), tile);
    // The factor 1.25 in the popularity is grab_pop_multiplier and 0.75 is the owner's loyalty.
    // Both halves are cut off, where rounding would give 188 for the money.
    EXPECT_EQ(grab, (TileOffer{true, 187, 112}));

    const int owner_pop = P().Total_Popularity();
    GrabTileEvent::Grab(O(), P(), tile, grab.money, grab.pop);
    EXPECT_TRUE(log.Contains("Opponent 搶奪 E_SIYI_VILLAGE_0"));
    EXPECT_EQ(O().Money(), 5000 - 150 - 187);
    EXPECT_EQ(P().Money(), 5000 + 150 + 187);
    // The former owner is paid the grab money but neither gains nor loses popularity.
    EXPECT_EQ(P().Total_Popularity(), owner_pop);
    EXPECT_EQ(tile.GetOwner(), 1);
}

TEST_F(ElectoralRulesTest, MoneyEqualToTheOccupyPriceIsRefusedEqualToTheUpgradePriceIsEnough) {
    Params().occupy_money_discount = 0.75f;
    NewStage(100);
    ElectoralTile& tile = Siyi(0);
    // Occupy at 100 * 0.75 = 75.
    P().Money(75);
    // The price must leave something over: 75 against 75 is refused, though the offer still
    // carries the amounts to show.
    EXPECT_EQ(OccupyTileEvent::CheckCanOccupy(P(), tile), (TileOffer{false, 75, 50}));
    P().Money(76);
    EXPECT_TRUE(OccupyTileEvent::CheckCanOccupy(P(), tile).can);

    OccupyTileEvent::Occupy(P(), tile, 0, 0);
    P().ModifyRegion_UpgradeDiscount(Region::SIYI_VILLAGE, 0.75f);
    // Level 1 costs 50, shown as 37.5 rounded half to even, charged truncated.
    P().Money(37);
    // Level 1 of a base of 100 is worth 150, so it costs 50 before the discount. The -1 marks a
    // level that exists but is too dear, since 37 is below the shown 38.
    EXPECT_EQ(UpgradeTileEvent::LevelInfos(P(), tile)[0], (Info{-1, 50, 38}));
    EXPECT_FALSE(UpgradeTileEvent::CheckCanUpgrade(P(), tile).can);
    P().Money(38);
    EXPECT_EQ(UpgradeTileEvent::LevelInfos(P(), tile)[0], (Info{1, 50, 38}));
    EXPECT_TRUE(UpgradeTileEvent::CheckCanUpgrade(P(), tile).can);
    EXPECT_TRUE(UpgradeTileEvent::Upgrade(P(), tile, 1));
    // The shown 38 decides whether P can pay, but only 37 is taken, which leaves 1.
    EXPECT_EQ(P().Money(), 1);
}

TEST_F(ElectoralRulesTest, LevelsPricesAndGains) {
    NewStage(200);
    ElectoralTile& tile = Siyi(0);
    // A scene level on a free square does not survive the occupy.
    tile.Data().SetLevel(3);
    OccupyTileEvent::Occupy(P(), tile, 0, 0);
    EXPECT_EQ(tile.GetLevel(), 0);
    // The argument is the level to reach, not a number of levels to add, as the refusal of level 7
    // from level 3 shows further down.
    tile.AddLevel(2);
    EXPECT_EQ(tile.GetGrabMoney(), 800);
    // The current level costs 0 and a reachable one the difference, 2000 - 800 = 1200. A level
    // already passed or beyond the top gives -1.
    for (auto [lvl, required] : {std::pair{1, -1}, {2, 0}, {4, 1200}, {5, -1}}) {
        EXPECT_EQ(tile.GetRequiredMoney(lvl), required) << lvl;
    }
    // Levels 1 and 2 are not above the current level, so their entries stay default-constructed
    // and keep the list indexed by level - 1.
    EXPECT_EQ(UpgradeTileEvent::LevelInfos(P(), tile),
              (std::vector<Info>{{}, {}, {1, 500, 500}, {1, 1200, 1200}}));

    // The level form skips the roundings of the toll: 0.4 * 1300 * 0.5 / 3 = 86.7.
    EXPECT_EQ(tile.GetUpgradeEarnPop(3), 87);
    EXPECT_TRUE(UpgradeTileEvent::Upgrade(P(), tile, 3));
    // Without an argument the gain starts from the current toll popularity, 260 / 3 = 86.67, and
    // is truncated, hence 86 and not 87.
    EXPECT_EQ(tile.GetUpgradeEarnPop(), 86);

    // Not above the current level, or no such level: nothing changes and nothing is paid.
    const int money = P().Money();
    EXPECT_FALSE(UpgradeTileEvent::Upgrade(P(), tile, 3));
    tile.AddLevel(7);
    EXPECT_TRUE(log.Contains("E_SIYI_VILLAGE_0 has no level 7"));
    EXPECT_EQ(tile.GetLevel(), 3);
    EXPECT_EQ(P().Money(), money);

    // A grab keeps the level, value and toll.
    GrabTileEvent::Grab(O(), P(), tile, 0, 0);
    EXPECT_EQ(tile.GetLevel(), 3);
    EXPECT_EQ(tile.GetCostMoney(), 520);
    EXPECT_EQ(tile.GetCostPopularity(), 260);
}

TEST_F(ElectoralRulesTest, TheLastFreeSquareOfARegionMakesAStrongholdOfEverySquare) {
    NewStage(200);
    Event<> loaded;
    std::vector<std::unique_ptr<StrongholdCtrl>> ctrls;
    // Each square has its own controller, which waits for the loaded event, so Enable must come
    // before Invoke.
    for (ElectoralTile* tile : board->ElectoralTiles()) {
        ctrls.push_back(std::make_unique<StrongholdCtrl>(*tile, *board));
        ctrls.back()->Enable(loaded);
    }
    loaded.Invoke();
    ElectoralTileNotifications notices;
    std::vector<std::string> seen;
    // The listener reads the stronghold flag at the moment of the notice, which makes the order of
    // check and notice visible.
    notices.OnOccuptTileEvent.Add([&](ElectoralTile* t) {
        seen.push_back(t->name() + (t->Data().Is_stronghold() ? " stronghold" : ""));
    });
    int strongholds = 0;
    Siyi(1).OnSetStrongholdEvent.Add([&] { ++strongholds; });

    OccupyTileEvent::Occupy(O(), Siyi(1), 0, 0);
    // The grab gives Siyi(1) to P while Siyi(0) is still free, so it completes nothing yet.
    GrabTileEvent::Grab(P(), O(), Siyi(1), 0, 0);
    OccupyTileEvent::Occupy(O(), Guild(0), 0, 0);
    EXPECT_FALSE(log.Contains("Set stronghold"));
    OccupyTileEvent::Occupy(P(), Siyi(0), 0, 0);

    EXPECT_TRUE(log.Contains("Set stronghold"));
    EXPECT_TRUE(Siyi(0).Data().Is_stronghold());
    EXPECT_TRUE(Siyi(1).Data().Is_stronghold());
    EXPECT_FALSE(Guild(0).Data().Is_stronghold());
    // Several controllers watch the region, yet the square is turned into a stronghold just once.
    EXPECT_EQ(strongholds, 1);
    // The check runs before the occupy is announced.
    EXPECT_EQ(seen.back(), "E_SIYI_VILLAGE_0 stronghold");
    // Tolls stay; grabs end.
    EXPECT_EQ(TrespassTileEvent::Trespass(O(), P(), Siyi(0)), std::make_pair(80, 40));
    EXPECT_FALSE(GrabTileEvent::CheckCanGrab(O(), P(), Siyi(0)).can);

    // Disabled: no more checks.
    for (auto& ctrl : ctrls)
        ctrl->Disable();
    // O already holds Guild(0), so this occupy would be a candidate for a stronghold if the
    // controllers were still listening.
    OccupyTileEvent::Occupy(O(), Guild(1), 0, 0);
    EXPECT_FALSE(Guild(1).Data().Is_stronghold());
}

}  // namespace
}  // namespace vb::test
