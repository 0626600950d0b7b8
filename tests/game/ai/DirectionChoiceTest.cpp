// The opponent's choice of way: every destination scored with the cores and the
// headquarters its walk passes, the running best from 0, ties to the later walk.

#include <gtest/gtest.h>

#include "tests/game/ai/OpponentFixture.h"

namespace vb {
namespace {

struct DirectionChoice : ::testing::Test, test::OpponentFixture {
    static constexpr int RIGHT = 1, LEFT = 3;
};

// Two steps from the headquarters: RIGHT past the village's core to its broker square,
// LEFT past the supervisor to destiny.
TEST_F(DirectionChoice, EqualTotalsTakeTheLaterDestination) {
    Weights({{TileCase::ELE_VACANT_BROKER, 2},
             {TileCase::CORE_ROUTE_NOT_RECORDED, 1},
             {TileCase::SUPERVISOR, -4},
             {TileCase::DESTINY, 3}});
    ChooseFromHQ(2);
    EXPECT_EQ(chosen, std::vector<int>{LEFT});
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"E_SIYI_VILLAGE_0 : 3", "Destiny : 3",
                                                     "choose Destiny : 3 : dir 3"}));
    EXPECT_EQ(ctrl->highest_destination_idx, 1);
}

TEST_F(DirectionChoice, AllNegativeTakesTheFirstAndLogsZero) {
    Weights({{TileCase::ELE_VACANT_BROKER, -1},
             {TileCase::CORE_ROUTE_NOT_RECORDED, -0.5f},
             {TileCase::DESTINY, -5}});
    ChooseFromHQ(2);
    EXPECT_EQ(chosen, std::vector<int>{RIGHT});
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"E_SIYI_VILLAGE_0 : -1.5", "Destiny : -5",
                                                     "choose E_SIYI_VILLAGE_0 : 0 : dir 1"}));
}

// One step each way: the village's core itself, and the supervisor.
TEST_F(DirectionChoice, ACoreDestinationIsNotCountedTwice) {
    Weights({{TileCase::CORE_ROUTE_NOT_RECORDED, 4}, {TileCase::SUPERVISOR, 5}});
    ChooseFromHQ(1);
    EXPECT_TRUE(log.Contains("Core_SIYI_VILLAGE : 4"));
    EXPECT_EQ(chosen, std::vector<int>{LEFT});
}

TEST_F(DirectionChoice, TheHeadquartersAsDestinationGetsNoWalkPastBonus) {
    Weights({{TileCase::HQ_ROUTE_NOT_COMPLETED, 2}, {TileCase::CORE_ROUTE_NOT_RECORDED, 1}});
    const Tile& hq = *f.board->GetHQTile();
    const Tile& core = *f.board->FindTile("Core_GUILD");
    const std::vector<Region> cores{Region::SIYI_VILLAGE, Region::GUILD};
    EXPECT_EQ(ctrl->AddPassByValue(hq, true, cores), 2.0f);
    EXPECT_EQ(ctrl->AddPassByValue(core, true, cores), 3.0f);
    EXPECT_EQ(ctrl->AddPassByValue(*f.board->FindTile("Destiny"), true, cores), 4.0f);
    EXPECT_EQ(ctrl->AddPassByValue(hq, false, {}), 0.0f);
}

// On a ring of ten, five steps either way end on the guild's first square: RIGHT passes both
// cores, LEFT none.
TEST(DirectionChoiceRing, TwoWalksToOneSquareAreScoredApart) {
    test::OpponentFixture s(1);
    s.Weights({{TileCase::ELE_VACANT_BROKER, 1}, {TileCase::CORE_ROUTE_NOT_RECORDED, 2}});
    s.ChooseFromHQ(5);
    ASSERT_EQ(s.move->Destination_tiles().size(), 2u);
    EXPECT_EQ(s.move->Destination_tiles()[0], s.move->Destination_tiles()[1]);
    EXPECT_EQ(s.log.texts(), (std::vector<std::string>{"E_GUILD_0 : 5", "E_GUILD_0 : 1",
                                                       "choose E_GUILD_0 : 5 : dir 1"}));
}

TEST_F(DirectionChoice, NoDestinationChoosesNothing) {
    ctrl->EvaluateDestinationTiles(*move);
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace vb
