// The opponent's score of a square: the case each rule puts it in, with its order of tests,
// its strict comparisons and the popularity formula of a user's square it cannot take.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/board/HQTile.h"
#include "tests/game/ai/OpponentFixture.h"

namespace vb {
namespace {

using MonsterRecord = PlayerSessionData::MonsterRecord;

using Fixture = test::OpponentFixture;
constexpr int kMoneyThreshold = Fixture::kMoneyThreshold;
constexpr int kPopularityThreshold = Fixture::kPopularityThreshold;

// The fixture's weights start at 100, so a weight cannot be mistaken for the zero or negative
// result of the popularity formula.
float W(TileCase c) {
    return Fixture::W(c);
}
// The village's vote banks; square 0 is a broker.
ElectoralTile& Village0(Fixture& s) {
    return s.Square("E_SIYI_VILLAGE_0");
}
ElectoralTile& Village1(Fixture& s) {
    return s.Square("E_SIYI_VILLAGE_1");
}

// One row of the rule table. The setup changes a new fixture first, then score asks for the value
// under test; the expected weight is worked out while the table is built, before any fixture
// exists.
struct ScoreCase {
    std::string name;
    std::function<void(Fixture&)> setup;
    std::function<float(Fixture&)> score;
    float expected;
};

TEST(SituationScoring, EachRulePutsTheSquareInItsCase) {
    // These helpers take the fixture as a parameter instead of capturing one, since each row gets
    // its own later, in the loop.
    const auto vacant1 = [](Fixture& s) { return s.ctrl->EvaluateTile(Village1(s)); };
    const auto vacant0 = [](Fixture& s) { return s.ctrl->EvaluateTile(Village0(s)); };
    // The inner lambda copies the region because the parameter is gone once core returns. Cores
    // are scored by region, not by tile, so a row can ask about a region without looking up a
    // square.
    const auto core = [](Region r) {
        return [r](Fixture& s) { return s.ctrl->EvaluateCoreTile(r); };
    };
    const auto valley = [](Fixture& s) { return s.ctrl->EvaluateTile(s.Valley("DV_0")); };
    const auto money = [](int m) { return [m](Fixture& s) { s.Opponent().Money(m); }; };
    const std::vector<ScoreCase> cases = {
        {"exact money is affordable",
         [](Fixture& s) { s.Opponent().Money(Village1(s).GetCostMoney()); }, vacant1,
         W(TileCase::ELE_VACANT_GENERAL)},
        {"one short is poor",
         [](Fixture& s) { s.Opponent().Money(Village1(s).GetCostMoney() - 1); }, vacant1,
         W(TileCase::ELE_VACANT_POOR)},
        {"broker", money(5000), vacant0, W(TileCase::ELE_VACANT_BROKER)},
        {"stronghold before broker",
         [](Fixture& s) {
             // The money is ample, so it cannot decide the case. With square 1 owned, square 0 is
             // the one the opponent still lacks in the village, and that outranks its being a
             // broker.
             s.Opponent().Money(5000);
             s.Owned("E_SIYI_VILLAGE_1", 1);
         },
         vacant0, W(TileCase::ELE_VACANT_STRONGHOLD)},
        {"a user's square in the region is no stronghold for the opponent",
         [](Fixture& s) {
             // This differs from the row above just in the owner, 0 instead of 1, and the score
             // falls back to the broker case.
             s.Opponent().Money(5000);
             s.Owned("E_SIYI_VILLAGE_1", 0);
         },
         vacant0, W(TileCase::ELE_VACANT_BROKER)},
        {"own level 4", [](Fixture& s) { s.Owned("E_GUILD_0", 1, 4); },
         [](Fixture& s) { return s.ctrl->EvaluateTile(s.Square("E_GUILD_0")); },
         W(TileCase::ELE_OWN_LVL4)},
        {"own level 3", [](Fixture& s) { s.Owned("E_GUILD_0", 1, 3); },
         [](Fixture& s) { return s.ctrl->EvaluateTile(s.Square("E_GUILD_0")); },
         W(TileCase::ELE_OWN_LVL2_3)},
        {"own level 2", [](Fixture& s) { s.Owned("E_GUILD_0", 1, 2); },
         [](Fixture& s) { return s.ctrl->EvaluateTile(s.Square("E_GUILD_0")); },
         W(TileCase::ELE_OWN_LVL2_3)},
        {"own level 1", [](Fixture& s) { s.Owned("E_GUILD_0", 1, 1); },
         [](Fixture& s) { return s.ctrl->EvaluateTile(s.Square("E_GUILD_0")); },
         W(TileCase::ELE_OWN_LVL0_1)},
        {"chamber with crystals, money at the threshold",
         [](Fixture& s) {
             // The threshold itself counts as over: 1000 lands here and 999 in the next row.
             // Compare the grab rule in the next test, where money left exactly at the threshold
             // is not enough.
             s.Opponent().CrystalNum(1);
             s.Opponent().Money(kMoneyThreshold);
         },
         core(Region::CHAMBER_OF_COMMERCE), W(TileCase::CORE_COMMERCE_HAS_CRYSTAL_OVER_MT)},
        {"chamber with crystals, money below",
         [](Fixture& s) {
             s.Opponent().CrystalNum(1);
             s.Opponent().Money(kMoneyThreshold - 1);
         },
         core(Region::CHAMBER_OF_COMMERCE), W(TileCase::CORE_COMMERCE_HAS_CRYSTAL_UNDER_MT)},
        {"guild without a crusade scores by its route", [](Fixture&) {}, core(Region::GUILD),
         W(TileCase::CORE_ROUTE_NOT_RECORDED)},
        {"guild after a failed crusade, route recorded",
         [](Fixture& s) {
             // A crusade record moves the guild from the plain route cases to its own. After a
             // failure the route flag picks between two of them, this row and the next.
             s.Opponent().SetMonsterRecord(MonsterRecord::FAILED);
             s.Opponent().SetRouteRecord(Region::GUILD, true);
         },
         core(Region::GUILD), W(TileCase::CORE_GUILD_FAILED_ROUTE_RECORDED)},
        {"guild after a failed crusade, route open",
         [](Fixture& s) { s.Opponent().SetMonsterRecord(MonsterRecord::FAILED); },
         core(Region::GUILD), W(TileCase::CORE_GUILD_FAILED_ROUTE_NOT_RECORDED)},
        {"guild after a won crusade, popularity at the threshold",
         [](Fixture& s) {
             // After a win popularity decides instead, with 300 counting as over and 299 as under.
             // The route stays unrecorded in both rows, yet the plain route case is not chosen.
             s.Opponent().SetMonsterRecord(MonsterRecord::SUCCESS);
             s.Opponent().Total_Popularity(kPopularityThreshold);
         },
         core(Region::GUILD), W(TileCase::CORE_GUILD_SUCCESS_OVER_PT)},
        {"guild after a won crusade, popularity below",
         [](Fixture& s) {
             s.Opponent().SetMonsterRecord(MonsterRecord::SUCCESS);
             s.Opponent().Total_Popularity(kPopularityThreshold - 1);
         },
         core(Region::GUILD), W(TileCase::CORE_GUILD_SUCCESS_UNDER_PT)},
        {"a recorded core",
         [](Fixture& s) { s.Opponent().SetRouteRecord(Region::SIYI_VILLAGE, true); },
         core(Region::SIYI_VILLAGE), W(TileCase::CORE_ROUTE_RECORDED)},
        {"the headquarters with the route complete",
         [](Fixture& s) {
             // Both regions with a core on the fixture's ring are recorded here. This row reaches
             // the headquarters through EvaluateTile and the next calls EvaluateHQ directly, so
             // the choice by kind of tile is covered as well.
             s.Opponent().SetRouteRecord(Region::SIYI_VILLAGE, true);
             s.Opponent().SetRouteRecord(Region::GUILD, true);
         },
         [](Fixture& s) { return s.ctrl->EvaluateTile(*s.f.board->GetHQTile()); },
         W(TileCase::HQ_ROUTE_COMPLETED)},
        {"the headquarters with the route open", [](Fixture&) {},
         [](Fixture& s) { return s.ctrl->EvaluateHQ(); }, W(TileCase::HQ_ROUTE_NOT_COMPLETED)},
        {"a crystal, money at the threshold",
         [](Fixture& s) {
             // A crystal square is judged by money, with the same inclusive limit as the chamber:
             // 1000 is over, 999 under.
             s.Valley("DV_0").SetThisStatus(DVStatus::CRYSTAL);
             s.Opponent().Money(kMoneyThreshold);
         },
         valley, W(TileCase::DV_CRYSTAL_OVER_MT)},
        {"a crystal, money below",
         [](Fixture& s) {
             s.Valley("DV_0").SetThisStatus(DVStatus::CRYSTAL);
             s.Opponent().Money(kMoneyThreshold - 1);
         },
         valley, W(TileCase::DV_CRYSTAL_UNDER_MT)},
        {"a monster without Shaun, whatever the popularity",
         [](Fixture& s) {
             // Popularity is 299, which would give the under case if the ally were present, so
             // this row shows that the ally is tested first.
             s.Valley("DV_0").SetThisStatus(DVStatus::MONSTER);
             s.Opponent().Total_Popularity(kPopularityThreshold - 1);
         },
         valley, W(TileCase::DV_MONSTER_NO_SHAUN_ALLY)},
        {"a monster with Shaun, allied this turn, popularity at the threshold",
         [](Fixture& s) {
             s.Valley("DV_0").SetThisStatus(DVStatus::MONSTER);
             // The ally is passed as a pointer into the fixture's own stage data, which lives as
             // long as the fixture does. Entry 2 is the one that lifts the square out of the
             // no-ally case.
             s.Opponent().AddAlly(&s.f.stage_data._allies_data[2]);
             s.Opponent().Total_Popularity(kPopularityThreshold);
         },
         valley, W(TileCase::DV_MONSTER_OVER_PT)},
        {"a monster with Shaun, popularity below",
         [](Fixture& s) {
             s.Valley("DV_0").SetThisStatus(DVStatus::MONSTER);
             s.Opponent().AddAlly(&s.f.stage_data._allies_data[2]);
             s.Opponent().Total_Popularity(kPopularityThreshold - 1);
         },
         valley, W(TileCase::DV_MONSTER_UNDER_PT)},
        {"an empty valley square",
         [](Fixture& s) { s.Valley("DV_0").SetThisStatus(DVStatus::NOTHING); }, valley,
         W(TileCase::DV_NOTHING)},
        {"destiny", [](Fixture&) {},
         [](Fixture& s) { return s.ctrl->EvaluateTile(*s.f.board->FindTile("Destiny")); },
         W(TileCase::DESTINY)},
        {"supervisor", [](Fixture&) {},
         [](Fixture& s) { return s.ctrl->EvaluateTile(*s.f.board->FindTile("Supervisor")); },
         W(TileCase::SUPERVISOR)},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row keeps owners, money, allies and records set by one row from
        // leaking into the next.
        Fixture s;
        c.setup(s);
        // Exact float comparison is sound here, because the weights are small whole numbers that a
        // float holds without rounding.
        EXPECT_EQ(c.score(s), c.expected);
    }
}

// A user's square: with a shield it scores as if free, the owner notwithstanding; without
// one a stronghold is never taken, and a square it cannot take costs popularity / 200.
TEST(SituationScoring, UsersSquareByShieldGrabMoneyAndPopularity) {
    struct Case {
        const char* name;
        bool shield;
        // Without a shield this flag rules the square out even at 999999 money; with one it is
        // ignored.
        bool stronghold;
        // The opponent's money. With a shield it is held against the 110 to occupy, so 100 is too
        // little. Without one, what is left after the 200 grab money must exceed 1000: 1201 leaves
        // 1001 and passes, 1200 leaves 1000 and fails.
        int money;
        int popularity;
        // Either a weight or the negated popularity divided by 200 with the fraction dropped: 450
        // gives -2, 199 gives 0, and 599 gives -2 rather than -3.
        float expected;
    };
    // Village square 1 costs 110 to occupy; its grab money is set to 200.
    const Case cases[] = {
        {"shield, a stronghold, affordable", true, true, 5000, 450,
         W(TileCase::ELE_VACANT_GENERAL)},
        {"shield, a stronghold, too dear", true, true, 100, 450, W(TileCase::ELE_VACANT_POOR)},
        {"no shield, a stronghold, rich", false, true, 999999, 450, -2.0f},
        {"no shield, a stronghold, 199 popularity", false, true, 999999, 199, 0.0f},
        {"grab money leaves more than the threshold", false, false, kMoneyThreshold + 201, 450,
         W(TileCase::ELE_VACANT_GENERAL)},
        {"grab money leaves exactly the threshold", false, false, kMoneyThreshold + 200, 450,
         -2.0f},
        {"the formula truncates toward zero", false, false, 0, 599, -2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture s;
        ElectoralTile& t = s.Owned("E_SIYI_VILLAGE_1", 0, 1);
        // The amounts are written over the board's own after the owner and level are set, so the
        // sums in the table hold whatever the board data says.
        t.Data().SetCost_money(110);
        t.Data().SetMoneyValue(200);
        t.Data().SetCost_Popularity(c.popularity);
        t.Data().SetIs_stronghold(c.stronghold);
        // The shield belongs to the opponent, who is scoring, and not to the user who owns the
        // square.
        s.Opponent().HasShield(c.shield);
        s.Opponent().Money(c.money);
        EXPECT_EQ(s.ctrl->EvaluateTile(t), c.expected);
    }
}

TEST(SituationScoring, AStrongholdWithAShieldCanCompleteTheOpponentsRegion) {
    Fixture s;
    // Two meanings of stronghold meet in this test. The flag on square 1 would bar it, but the
    // shield makes it score like a free square, and as square 0 is already the opponent's, taking
    // it would complete the village.
    s.Owned("E_SIYI_VILLAGE_0", 1);
    ElectoralTile& t = s.Owned("E_SIYI_VILLAGE_1", 0);
    t.Data().SetIs_stronghold(true);
    s.Opponent().HasShield(true);
    s.Opponent().Money(5000);
    EXPECT_EQ(s.ctrl->EvaluateTile(t), W(TileCase::ELE_VACANT_STRONGHOLD));
}

// Built on the user's state, as the autopilot builds it, the user's squares are its own and
// the opponent's are the rival's, also when one more completes a region.
TEST(SituationScoring, OwnAndRivalAreTakenFromTheSideItScoresFor) {
    Fixture s;
    PlayerSessionDataManager& user = *s.f.pm[0];
    // The fixture calls NewData for the opponent alone, so the user's state needs its own call
    // before it is scored for.
    user.NewData();
    user.Money(5000);
    // Board, weights and settings are shared with the fixture's own scorer; the player state is
    // the one thing that differs.
    OpponentAI_SelectDirectionCtrl autopilot(s.scheduler, user, *s.f.board, s.table, s.settings);
    ElectoralTile& own = s.Owned("E_GUILD_0", 0, 2);
    ElectoralTile& rival = s.Owned("E_GUILD_1", 1, 1);
    // Both squares get the amounts, since each of them is the rival's square for one of the two
    // scorers.
    for (ElectoralTile* t : {&own, &rival}) {
        t->Data().SetMoneyValue(200);
        t->Data().SetCost_Popularity(450);
    }
    s.Owned("E_SIYI_VILLAGE_1", 0);
    EXPECT_EQ(autopilot.EvaluateTile(own), W(TileCase::ELE_OWN_LVL2_3));
    // 5000 less the 200 grab money leaves 4800, above the threshold, so the square can be taken.
    // It scores as general even though the user already holds the other guild square.
    EXPECT_EQ(autopilot.EvaluateTile(rival), W(TileCase::ELE_VACANT_GENERAL));
    user.Money(0);
    // With no money the grab fails and the popularity formula answers: 450 / 200, cut to 2 and
    // negated.
    EXPECT_EQ(autopilot.EvaluateTile(rival), -2.0f);
    // The money is put back so that a lack of it cannot decide the next score, which depends on
    // the user owning village square 1.
    user.Money(5000);
    EXPECT_EQ(autopilot.EvaluateTile(Village0(s)), W(TileCase::ELE_VACANT_STRONGHOLD));
    // The opponent's own scorer on the same board keeps its view.
    s.Opponent().Money(0);
    // The roles swap: the opponent's level 1 square is now the own one and scores by level despite
    // the empty purse, while the user's square costs popularity.
    EXPECT_EQ(s.ctrl->EvaluateTile(rival), W(TileCase::ELE_OWN_LVL0_1));
    EXPECT_EQ(s.ctrl->EvaluateTile(own), -2.0f);
}

TEST(SituationScoring, AMissingWeightIsLoggedAndWeighsNothing) {
    Fixture s;
    // Destiny suits this test because its case depends on no money, owner or record, so the
    // missing weight alone explains the zero.
    s.table.table.Remove(TileCase::DESTINY);
    EXPECT_EQ(s.ctrl->EvaluateTile(*s.f.board->FindTile("Destiny")), 0.0f);
    // The log line is what tells a missing weight from one deliberately set to 0, as both score
    // the same.
    EXPECT_TRUE(s.log.Contains("The opponent's table has no weight for DESTINY"));
}

}  // namespace
}  // namespace vb
