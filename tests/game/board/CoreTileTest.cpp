/*
 * Checks core squares on boards loaded from the test ring: the optional display name read from the
 * JSON, and the passing of a region's ratio from the stage data to the electoral squares
 * registered with that region's core. Ring builds the board after letting the test edit the first
 * core's JSON.
 */
#include "game/board/CoreTile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/board/Board.h"
#include "game/board/ElectoralTile.h"
#include "game/data/StageData.h"
#include "platform/log/Log.h"
#include "tests/game/board/TestBoards.h"

namespace vb {
namespace {

std::unique_ptr<Board> Ring(const std::function<void(nlohmann::json&)>& edit,
                            std::vector<std::string>& errors) {
    nlohmann::json content = test::RingBoard(2, 0);
    edit(content["squares"][1]);  // Core_SIYI_VILLAGE
    return Board::Load(content, "Ring.json", errors);
}

TEST(CoreTile, TakesItsDisplayNameFromTheBoardAndRefusesANameThatIsNoText) {
    std::vector<std::string> errors;
    auto board = Ring([](nlohmann::json& core) { core["core_name"] = "希伊村公所"; }, errors);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetCoreTile(Region::SIYI_VILLAGE)->Data().Core_name(), "希伊村公所");
    // The GUILD core was not edited and has no "core_name", so a missing name loads as an empty
    // text and is no error.
    EXPECT_EQ(board->GetCoreTile(Region::GUILD)->Data().Core_name(), "");

    // A number in place of the text makes the whole load fail, so the returned pointer is null.
    EXPECT_FALSE(Ring([](nlohmann::json& core) { core["core_name"] = 3; }, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("Core_SIYI_VILLAGE"), std::string::npos);
    EXPECT_NE(errors[0].find("\"core_name\" must be a text"), std::string::npos);
}

TEST(CoreTile, GivesTheSquaresOfItsRegionTheRegionsRatio) {
    std::vector<std::string> errors;
    auto board = Ring([](nlohmann::json&) {}, errors);
    ASSERT_TRUE(board);
    CoreTile& core = *board->GetCoreTile(Region::SIYI_VILLAGE);
    // The core hands the ratio only to squares added to it, so they must be registered before
    // SetupRegionElectoralTiles_CP runs.
    for (ElectoralTile* tile : board->ElectoralTiles())
        if (tile->GetRegion() == Region::SIYI_VILLAGE) core.AddRegionElectoralTile(tile);
    StageData stage;
    stage._region_characteristics.emplace_back()._region = Region::SIYI_VILLAGE;
    stage._region_characteristics[0]._region_CP = 0.75f;

    core.SetupRegionElectoralTiles_CP(stage);
    for (ElectoralTile* tile : core.GetRegionElectoralTiles())
        EXPECT_FLOAT_EQ(tile->MoneyPopCP(), 0.75f);
    // E_GUILD_0 belongs to the other region and was never added to this core, so its ratio stays
    // 0.
    EXPECT_FLOAT_EQ(static_cast<ElectoralTile*>(board->FindTile("E_GUILD_0"))->MoneyPopCP(), 0);

    LogCapture log;
    EXPECT_EQ(core.GetRegionElectoralTile(1), core.GetRegionElectoralTiles()[1]);
    // Two squares were added, so 0 and 1 are the valid indexes and 2 is the first one past the
    // end.
    EXPECT_EQ(core.GetRegionElectoralTile(2), nullptr);
    EXPECT_TRUE(log.Contains("Core_SIYI_VILLAGE has no electoral square 2"));
}

}  // namespace
}  // namespace vb
