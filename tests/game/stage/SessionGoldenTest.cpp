/*
 * Pins the saved form of a session byte for byte. BuildState fills the stage and the user with
 * distinctive values, Save writes three files, and each is compared with an expected text from the
 * test data. The owners are then rebuilt, loaded from those files and saved again, so a value lost
 * or altered on the way in would also change the bytes.
 */
#include <gtest/gtest.h>

#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb {
namespace {

// A file that cannot be read gives an empty text. The test asserts that the text is not empty, so
// a missing file fails clearly and does not pass as an expected value.
std::string Golden(const std::string& name) {
    RealFileSystem fs;
    return fs.ReadFile(std::string(VOTEBANK_TEST_DATA_DIR) + "/golden/" + name).value_or("");
}

// level_values needs five entries, one for each level from 0 to 4. The first also serves as the
// initial required money.
void SetSquare(ElectoralTile& tile, std::vector<int> level_values, int cost, int pop, int value,
               int level, int initial_pop, int owner, bool stronghold) {
    ElectoralTileData& d = tile.Data();
    for (int k = 0; k < 5; ++k)
        d.SetLevelMoneyValue(k, level_values[k]);
    d.SetInitial_Required_money(level_values[0]);
    d.SetCost_money(cost);
    d.SetCost_Popularity(pop);
    d.SetMoneyValue(value);
    d.SetLevel(level);
    d.SetInitial_popularity(initial_pop);
    d.SetOwner(owner);
    d.SetIs_stronghold(stronghold);
}

// The state the expected files under tests/data/golden describe, member by member.
void BuildState(test::SessionFixture& f) {
    // Loading comes first, so that the values set below have the last word over whatever Load
    // leaves in the owners.
    f.Load();
    StageSessionData& stage = f.stage->Data();
    stage._current_countdown = 7;
    f.stage->WhoseTurn(1);
    stage._dv_next_spawn_delete_day = 5;
    stage._dv_all_status = DVStatus::MONSTER;
    const auto& squares = f.stage->GetElectoralTilesCollection();
    SetSquare(*squares[0], {100, 150, 400, 650, 1000}, 40, 10, 100, 0, 25, 0, false);
    // Each level value is 2.6 times that of the first square, for example 150 * 2.6 = 390. The
    // money value 2600 is the one for level 4, just as the first square's 100 is the one for level
    // 0.
    SetSquare(*squares[1], {260, 390, 1040, 1690, 2600}, 1040, 520, 2600, 4, 130, 1, true);
    f.stage->GetDVTile(0)->SetThisStatus(DVStatus::MONSTER);

    PlayerSessionDataManager& user = *f.pm[0];
    user.SetCurrentTile(f.board->FindTile("E_SIYI_VILLAGE_0"));
    user.SetPrevTile(f.board->FindTile("Core_SIYI_VILLAGE"));
    user.Total_Popularity(1234);
    // Money can be negative, and the sign has to survive the round trip.
    user.Money(-56);
    user.SetCrystalNum(2);
    user.BlackMarketPoint(3);
    user.Steps_to_go(2);
    user.Direction(1);
    user.HasShield(true);
    user.SetMonsterRecord(PlayerSessionData::MonsterRecord::SUCCESS);
    user.AddAlly(f.stage_data.GetAllyData("尚恩"));
    user.AddAbilityLevel(1);
    user.ReduceAbilityRemainingCD(1, -1);
    user.SetAbilityRemainingEffectiveTurn(2, 2);
    user.SetRouteRecord(Region::SIYI_VILLAGE, true);
    // 0.8 has no exact binary form, so this value also pins how floats are written as text, while
    // 1.25 is exact.
    user.ModifyRegion_OwnerParams(Region::GUILD, 0.8f, 1.25f);
}

TEST(SessionGolden, TheThreeFilesAreExactlyTheExpectedTexts) {
    // One electoral square in each of the two regions and one valley square, which gives
    // squares[0], squares[1] and GetDVTile(0) in BuildState. Another board would no longer match
    // the expected files.
    test::SessionFixture f(1, 1);
    BuildState(f);
    ASSERT_TRUE(f.Save());
    for (const char* name : {"StageSessionData", "UserSessionData", "OpponentSessionData"}) {
        const std::string expected = Golden(name);
        ASSERT_FALSE(expected.empty()) << name;
        EXPECT_EQ(f.fs.ReadFile(f.Path(name)), expected) << name;
    }
    // Save, load, save: the same bytes again.
    f.Rebuild();
    // The rebuilt owners hold none of BuildState's values, so the second save can match only if
    // Load restored them from the files.
    ASSERT_TRUE(f.Load());
    ASSERT_TRUE(f.Save());
    for (const char* name : {"StageSessionData", "UserSessionData", "OpponentSessionData"})
        EXPECT_EQ(f.fs.ReadFile(f.Path(name)), Golden(name)) << name;
}

}  // namespace
}  // namespace vb
