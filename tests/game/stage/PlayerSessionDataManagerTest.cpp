/*
 * Checks the per-player state of a running stage: money, popularity, crystals, abilities, shield,
 * allies, route and squares, and its way to a file and back. Setters are tested through the value
 * they leave, the events they raise and the lines they log. For saving, EncodeData brings the
 * record up to date with the live state; for loading, DecodeData checks the text against the stage
 * and ApplyData then turns names back into squares and allies. The two loading steps are also
 * tested separately, to see what is refused and what is merely dropped.
 */
#include "game/stage/PlayerSessionDataManager.h"

#include <gtest/gtest.h>

#include "game/board/ElectoralTile.h"
#include "game/board/HQTile.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb {
namespace {

class PlayerSessionDataManagerTest : public ::testing::Test {
  protected:
    // Only player 0 gets new data here; a test that uses the opponent has to fill it itself.
    void SetUp() override { pm.NewData(); }

    test::SessionFixture f;
    // The reference is bound to a manager owned by f, so f must stay declared before it.
    PlayerSessionDataManager& pm = *f.pm[0];
    LogCapture log;
};

TEST_F(PlayerSessionDataManagerTest, NewDataStartsOnTheHeadquartersWithTheStageValues) {
    PlayerSessionDataManager& opponent = *f.pm[1];
    int route_events = 0;
    // Counts only the events that report a region as not done. The stage has two regions, so a
    // fresh route raises two.
    opponent.OnSetRouteRecordEvent.Add([&](Region, bool done) { route_events += !done; });
    opponent.NewData();
    EXPECT_EQ(opponent.GetCurrentTile(), f.board->GetHQTile());
    EXPECT_EQ(opponent.GetPrevTile(), nullptr);
    EXPECT_EQ(opponent.Money(), 3500);
    EXPECT_EQ(opponent.Total_Popularity(), 200);
    EXPECT_EQ(opponent.Direction(), -1);
    EXPECT_EQ(opponent.Player_Name(), "對手");
    EXPECT_EQ(route_events, 2);
    EXPECT_FALSE(opponent.GetRouteComplete());
    EXPECT_EQ(opponent.RegionParams().Keys(),
              (std::vector<Region>{Region::SIYI_VILLAGE, Region::GUILD}));
    EXPECT_EQ(opponent.Region_UpgradeDiscount(Region::GUILD), 0.9f);
    // Cooldowns start at their full length, so no ability is ready at the start of a stage, while
    // levels and effect turns start at 0.
    EXPECT_EQ(opponent.Ability_remaining_CD(), (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(opponent.GetAbilityMaxCD(2), 4);
    EXPECT_EQ(opponent.GetAbilityLevel(0), 0);
    EXPECT_EQ(opponent.Ability_remaining_EffectiveTurn(), (std::vector<int>{0, 0, 0}));
}

TEST_F(PlayerSessionDataManagerTest, CostOrEarnWritesBothAndLogs) {
    pm.Money(300);
    pm.Total_Popularity(0);
    int money_events = 0, pop_events = 0;
    pm.OnMoneyChangedEvent.Add([&] { ++money_events; });
    pm.OnPopularityChangedEvent.Add([&] { ++pop_events; });
    // Money may go below zero: 300 - 500 leaves -200. The popularity event is raised too, although
    // its amount is 0.
    pm.Cost_or_Earn(-500, 0);
    EXPECT_EQ(pm.Money(), -200);
    EXPECT_EQ(pm.Total_Popularity(), 0);
    EXPECT_EQ(money_events, 1);
    EXPECT_EQ(pop_events, 1);
    EXPECT_TRUE(log.Contains("Player 獲得資金 -500、支持度 0"));
}

TEST_F(PlayerSessionDataManagerTest, ClampsMoneyPopularityAndCrystals) {
    struct Case {
        std::function<void()> act;
        std::function<int()> read;
        int expected;
    };
    // The cases share one manager and run in order, so each sets the value it depends on. Adding
    // crystals stops at 9 (5 + 5 would be 10), while setting them directly keeps -3 as given.
    const Case cases[] = {
        {[&] { pm.Money(1500000); }, [&] { return pm.Money(); }, 999999},
        {[&] { pm.Money(-1500000); }, [&] { return pm.Money(); }, -999999},
        {[&] { pm.Total_Popularity(-2000000000); }, [&] { return pm.Total_Popularity(); },
         -999999999},
        // Sums near the int limits clamp instead of wrapping around.
        {[&] { pm.Money(999999), pm.Cost_or_Earn(INT_MAX, 0); }, [&] { return pm.Money(); },
         999999},
        {[&] { pm.Total_Popularity(-999999999), pm.Cost_or_Earn(0, INT_MIN); },
         [&] { return pm.Total_Popularity(); }, -999999999},
        {[&] { pm.SetCrystalNum(0), pm.AddCrystal(5), pm.AddCrystal(5); },
         [&] { return pm.CrystalNum(); }, 9},
        {[&] { pm.SetCrystalNum(-3); }, [&] { return pm.CrystalNum(); }, -3},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].act();
        EXPECT_EQ(cases[i].read(), cases[i].expected) << "case " << i;
    }
}

TEST_F(PlayerSessionDataManagerTest, CoolDownsFollowTheirRules) {
    std::vector<std::pair<int, int>> cd_events;
    pm.OnAbilityRemainingCDChangedEvent.Add([&](int i, int cd) { cd_events.push_back({i, cd}); });
    // From a full cooldown of 3, -1 clears it completely, 5 stops at 0 instead of going negative,
    // and 1 leaves 2.
    for (auto [reduce, expected] : {std::pair{-1, 0}, {5, 0}, {1, 2}}) {
        pm.FullAbilityRemainingCD(0);  // back to 3
        pm.ReduceAbilityRemainingCD(0, reduce);
        EXPECT_EQ(pm.GetAbilityRemainingCD(0), expected) << reduce;
    }
    EXPECT_EQ(cd_events.back(), (std::pair{0, 2}));

    // A cooldown length of 1 cannot be shortened to 0: the call logs and leaves the length alone.
    pm.ReduceAbilityMaxCD(1, 1);  // length 1
    EXPECT_TRUE(log.Contains("MaxCD must be larger than 0"));
    EXPECT_EQ(pm.GetAbilityMaxCD(1), 1);

    // The remaining cooldown is refilled to 3 first, so that shortening the length to 2 has to
    // pull it down as well. Both changes raise their events.
    pm.FullAbilityRemainingCD(0);
    int max_event = 0;
    pm.OnAbilityMaxCDChangedEvent.Add([&](int, int len) { max_event = len; });
    pm.ReduceAbilityMaxCD(0, 1);
    EXPECT_EQ(pm.GetAbilityMaxCD(0), 2);
    EXPECT_EQ(pm.GetAbilityRemainingCD(0), 2);
    EXPECT_EQ(max_event, 2);
    EXPECT_EQ(cd_events.back(), (std::pair{0, 2}));

    // Without an index the reduction covers all the abilities, and -1 again means clearing them.
    pm.ReduceAbilityRemainingCD(-1);
    EXPECT_EQ(pm.Ability_remaining_CD(), (std::vector<int>{0, 0, 0}));
}

TEST_F(PlayerSessionDataManagerTest, EffectTurnsAndLevels) {
    std::vector<std::pair<int, bool>> events;
    pm.OnAbilityRemainingEffectiveTurnChangedEvent.Add([&](int i, bool on) {
        events.push_back({i, on});
    });
    pm.SetAbilityRemainingEffectiveTurn(1, 2);
    // The call returns true only when the last turn runs out. Going from 2 to 1 raises no event;
    // the event marks the start and the end of an effect.
    EXPECT_FALSE(pm.ReduceAbilityRemainingEffectiveTurn(1));
    EXPECT_TRUE(pm.ReduceAbilityRemainingEffectiveTurn(1));
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));

    int level_event = -1;
    pm.OnAbilityLevelChangedEvent.Add([&](int, int level) { level_event = level; });
    pm.AddAbilityLevel(2);
    EXPECT_EQ(pm.GetAbilityLevel(2), 1);
    EXPECT_EQ(level_event, 1);
    EXPECT_TRUE(log.Contains("2 level up"));
}

TEST_F(PlayerSessionDataManagerTest, OutOfRangeAbilityIndexesLogAndChangeNothing) {
    // The stage has three abilities, so valid indexes are 0 to 2. Getters answer -1 or null
    // outside that range.
    EXPECT_EQ(pm.GetAbilityDef(3), nullptr);
    EXPECT_EQ(pm.GetAbilityLevel(-1), -1);
    EXPECT_EQ(pm.GetAbilityRemainingCD(3), -1);
    EXPECT_EQ(pm.GetAbilityMaxCD(3), -1);
    EXPECT_EQ(pm.GetAbilityRemainingEffectiveTurn(7), -1);
    pm.AddAbilityLevel(3);
    pm.ReduceAbilityMaxCD(3, 1);
    // The whole log is compared, in call order with one line per call. The capture already existed
    // during SetUp, so a log line added to NewData would break this test.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "Ability index 3 out of range", "Ability index out of range",
                               "Ability index out of range", "Ability index out of range",
                               "Ability index7 out of range", "Ability index out of range",
                               "Ability index out of range"}));
}

TEST_F(PlayerSessionDataManagerTest, DroppingTheShieldEndsTheShieldAbilitysTurns) {
    pm.HasShield(true);
    // Index 2 is the shield ability. Index 0 gets a turn as well, to show that dropping the shield
    // leaves other abilities alone.
    pm.SetAbilityRemainingEffectiveTurn(2, 1);
    pm.SetAbilityRemainingEffectiveTurn(0, 1);
    std::vector<bool> shield_events;
    std::vector<std::pair<int, bool>> turn_events;
    // Listeners are added after the preparation, so only the events caused by dropping the shield
    // are collected.
    pm.OnHasShieldEvent.Add([&](bool on) { shield_events.push_back(on); });
    pm.OnAbilityRemainingEffectiveTurnChangedEvent.Add([&](int i, bool on) {
        turn_events.push_back({i, on});
    });
    pm.HasShield(false);
    EXPECT_EQ(pm.GetAbilityRemainingEffectiveTurn(2), 0);
    EXPECT_EQ(pm.GetAbilityRemainingEffectiveTurn(0), 1);
    EXPECT_EQ(turn_events, (std::vector<std::pair<int, bool>>{{2, false}}));
    EXPECT_EQ(shield_events, std::vector<bool>{false});
}

TEST_F(PlayerSessionDataManagerTest, AlliesAreLimitedAndFoundByNameAsSoonAsTheyJoinOrLeave) {
    const auto& allies = f.stage_data._allies_data;
    pm.AddAlly(&allies[0]);
    // Adding the same ally twice counts once, which leaves room for the second; the third is
    // refused at the limit of two.
    pm.AddAlly(&allies[0]);
    pm.AddAlly(&allies[1]);
    pm.AddAlly(&allies[2]);
    EXPECT_EQ(pm.GetAlliesCount(), 2);
    EXPECT_TRUE(pm.FindAlly(&allies[1]));
    // Before any save: the alliance counts within the turn it was formed.
    EXPECT_TRUE(pm.FindAlly(allies[1].character_name()));
    EXPECT_FALSE(pm.FindAlly(allies[2].character_name()));
    pm.EncodeData();
    pm.RemoveAlly(&allies[1]);
    EXPECT_FALSE(pm.FindAlly(allies[1].character_name()));  // the saved names do not keep it
    pm.AddAlly(&allies[1]);
    // Removing the first ally moves the remaining one down to slot 0, so slot 1 gives null and
    // logs.
    pm.RemoveAlly(&allies[0]);
    EXPECT_EQ(pm.GetAlly(0), &allies[1]);
    EXPECT_EQ(pm.GetAlly(1), nullptr);
    EXPECT_TRUE(log.Contains("Index out of bound!"));
}

TEST_F(PlayerSessionDataManagerTest, RouteCompleteWhenEveryRegionIsDone) {
    pm.SetRouteRecord(Region::SIYI_VILLAGE, true);
    EXPECT_FALSE(pm.GetRouteComplete());
    pm.SetRouteRecord(Region::GUILD, true);
    EXPECT_TRUE(pm.GetRouteComplete());
    // An empty route has no unfinished region, so it counts as complete. Asking about a region it
    // lacks gives false and a log line.
    pm.Route_record({});
    EXPECT_TRUE(pm.GetRouteComplete());  // a stage without regions
    EXPECT_FALSE(pm.GetRouteRecord(Region::GUILD));
    EXPECT_TRUE(log.Contains("Failed to access null region."));
}

TEST_F(PlayerSessionDataManagerTest, ASavedRecordReadsBackAndRestoresSquaresAndAllies) {
    Tile* current = f.board->ElectoralTiles()[1];
    pm.SetCurrentTile(current);
    pm.SetPrevTile(f.board->FindTile("Destiny"));
    pm.AddAlly(&f.stage_data._allies_data[2]);
    pm.Cost_or_Earn(-1234, 567);
    pm.SetMonsterRecord(PlayerSessionData::MonsterRecord::FAILED);
    pm.ModifyRegion_OwnerParams(Region::GUILD, 0.8f, 1.25f);
    pm.AddAbilityLevel(1);
    ASSERT_TRUE(pm.SaveData(f.Path("UserSessionData")));
    const PlayerSessionData written = pm.Data();

    PlayerSessionDataManager& other = *f.pm[1];
    // The second manager takes index 0, that of the player whose record it is about to read.
    other.Player_idx(0);
    ASSERT_TRUE(other.ReadData(f.Path("UserSessionData")));
    PlayerSessionData read = other.Data();
    EXPECT_EQ(read._current_tile.instanceID, 0);  // instance ids mean nothing to a later run
    // Squares and allies are held as references that belong to one run, so they are evened out
    // before the records are compared as a whole. The manager's getters below check that they were
    // found again by name.
    read._current_tile = written._current_tile;
    read._prev_tile = written._prev_tile;
    read._allies = written._allies;
    EXPECT_EQ(read, written);
    EXPECT_EQ(other.GetCurrentTile(), current);
    EXPECT_EQ(other.GetPrevTile(), f.board->FindTile("Destiny"));
    EXPECT_EQ(other.Allies(), pm.Allies());
    EXPECT_EQ(other.Player_Name(), "席德");
}

TEST_F(PlayerSessionDataManagerTest, EmptyPreviousNameAndUnknownAllyLoadAsNone) {
    // Refreshes the record from the live state, so the copy below is valid before single fields
    // are altered.
    pm.EncodeData();
    PlayerSessionData data = pm.Data();
    data._prev_tile_name = "";
    data._ally_names = {"無名氏", "貝莉"};
    std::string error;
    auto read = pm.DecodeData(JsonEncode(data), "UserSessionData", error);
    ASSERT_TRUE(read) << error;
    // Gives the previous square a value first, so that null afterwards shows that ApplyData
    // cleared it.
    pm.SetPrevTile(pm.GetCurrentTile());
    pm.ApplyData(*read);
    EXPECT_EQ(pm.GetPrevTile(), nullptr);
    // The unknown name is skipped without failing the load, and the known ally takes slot 0.
    ASSERT_EQ(pm.GetAlliesCount(), 1);
    EXPECT_EQ(pm.GetAlly(0)->character_name(), "貝莉");
    EXPECT_FALSE(pm.FindAlly("無名氏"));  // a name the stage does not know is no ally
}

TEST_F(PlayerSessionDataManagerTest, RefusesARecordThatDoesNotFitTheStage) {
    pm.EncodeData();
    struct Case {
        std::function<void(PlayerSessionData&)> spoil;
        const char* error;
    };
    const Case cases[] = {
        {[](auto& d) { d._current_tile_name = "Casino"; },
         "UserSessionData: square \"Casino\" is not on this board"},
        {[](auto& d) { d._prev_tile_name = "Casino"; },
         "UserSessionData: square \"Casino\" is not on this board"},
        {[](auto& d) { d._ability_remaining_CD.pop_back(); },
         "UserSessionData: the ability lists do not have 3 entries, one per ability"},
        {[](auto& d) { d._region_params.Remove(Region::GUILD); },
         "UserSessionData: region GUILD of this stage has no route entry or parameters"},
    };
    for (const auto& c : cases) {
        // Each case spoils one field of a fresh, valid copy, so the expected message can come only
        // from that field.
        PlayerSessionData data = pm.Data();
        c.spoil(data);
        std::string error;
        EXPECT_FALSE(pm.DecodeData(JsonEncode(data), "UserSessionData", error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // A wrongly typed field is refused while the JSON is decoded, and the error must name the
    // field.
    EXPECT_FALSE(pm.DecodeData("{\"_money\":\"lots\"}", "UserSessionData", error));
    EXPECT_NE(error.find("_money"), std::string::npos) << error;
}

}  // namespace
}  // namespace vb
