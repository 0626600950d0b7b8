/*
 * Loads the real content for stages 0 to 2 and checks that each board can be played: its squares
 * match the stage, movement never gets stuck, a full route fits the days, and prices and story
 * places follow the rules. The fixture loads the content, picks the stage and builds its board
 * before each test. Movement is searched over Place pairs rather than squares, with Moves giving
 * the steps that ReachablePlaces and ShortestRoute both follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/board/Board.h"
#include "game/board/CoreTile.h"
#include "game/board/ElectoralTile.h"
#include "game/board/HQTile.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameData.h"
#include "game/data/StageData.h"

// The boards the game ships, held to the promises their stages are played on.
namespace vb {
namespace {

// Where a piece is: its square and the square it came from (none at the start). The way
// back is never open, so this pair, not the square, decides where the piece can go.
using Place = std::pair<const Tile*, const Tile*>;

// At the start the second part is null, so no neighbour is held back. An empty result means the
// piece is stuck, even if the square has a link back.
std::vector<Place> Moves(const Place& place) {
    std::vector<Place> next;
    for (const Tile* n : place.first->NeighbourTiles())
        if (n && n != place.second) next.push_back({n, place.first});
    return next;
}

int Count(const Board& board, TileType type) {
    return static_cast<int>(std::count_if(board.Tiles().begin(), board.Tiles().end(),
                                          [&](const auto& t) { return t->GetTileType() == type; }));
}

class ShippedBoards : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        // The content is a member so that the data stage_ was taken from lives as long as the
        // test. A failed ASSERT in SetUp also keeps the test body from running on null pointers.
        content_ = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
        ASSERT_TRUE(content_.ok());
        stage_ = content_.data->GetStageData(GetParam());
        ASSERT_NE(stage_, nullptr);
        board_ = LoadBoard(*stage_);
        ASSERT_NE(board_, nullptr);
    }

    // Returns a value, so it cannot use ASSERT, which needs a void function. Callers check the
    // pointer themselves.
    static std::unique_ptr<Board> LoadBoard(const StageData& stage) {
        std::vector<std::string> errors;
        auto board = Board::Load(stage._board_json, "Stage", errors);
        EXPECT_EQ(errors, std::vector<std::string>{});
        return board;
    }

    // Every place a piece can be in, starting on the headquarters.
    std::set<Place> ReachablePlaces() const {
        // A place enters the queue only when the set has not seen it, so the search ends although
        // the board has loops.
        std::set<Place> seen{{board_->GetHQTile(), nullptr}};
        std::deque<Place> open(seen.begin(), seen.end());
        for (; !open.empty(); open.pop_front())
            for (const Place& next : Moves(open.front()))
                if (seen.insert(next).second) open.push_back(next);
        return seen;
    }

    // Fewest steps from the start that visit every core and then reach the headquarters.
    int ShortestRoute() const {
        const auto& cores = board_->CoreTiles();
        // One bit per core: two cores give (1 << 2) - 1 = 3, binary 11, and a route is complete
        // once both bits are set.
        const unsigned all = (1u << cores.size()) - 1;
        using State = std::tuple<const Tile*, const Tile*, unsigned>;
        // The visited cores are part of the state, because a piece may need to pass the same place
        // again after visiting another core.
        std::map<State, int> steps{{{board_->GetHQTile(), nullptr, 0u}, 0}};
        std::deque<State> open{steps.begin()->first};
        for (; !open.empty(); open.pop_front()) {
            const auto [tile, prev, done] = open.front();
            // Each queued state was entered in steps first, so the lookup finds its count. The sum
            // is the number of steps on arrival at the next square.
            const int count = steps[open.front()] + 1;
            for (const Place& next : Moves({tile, prev})) {
                unsigned now = done;
                for (std::size_t i = 0; i < cores.size(); ++i)
                    if (next.first == cores[i]) now |= 1u << i;
                // States leave the queue in order of their step count, so the first complete
                // return to the headquarters is also the shortest.
                if (next.first == board_->GetHQTile() && now == all) return count;
                // emplace leaves an existing entry alone, which keeps the earlier and therefore
                // smaller count.
                if (steps.emplace(State{next.first, next.second, now}, count).second)
                    open.push_back({next.first, next.second, now});
            }
        }
        // The queue ran dry: some core cannot be visited, or no way leads back after the last one.
        return -1;
    }

    ContentLoadResult content_;
    const StageData* stage_ = nullptr;
    std::unique_ptr<Board> board_;
};

TEST_P(ShippedBoards, HasTheSquaresOfItsStage) {
    EXPECT_EQ(Count(*board_, TileType::HEADQUARTER), 1);
    std::set<Region> declared, cored;
    for (const auto& region : stage_->GetAllRegionCharacteristics())
        declared.insert(region.Region());
    // insert reports false for a region already seen, so a second core in a region fails here. The
    // set comparison below would not notice it.
    for (const CoreTile* core : board_->CoreTiles())
        EXPECT_TRUE(cored.insert(core->GetRegion()).second) << "two cores in one region";
    EXPECT_EQ(cored, declared) << "one core for each region of the stage, and only those";
    for (ElectoralTile* tile : board_->ElectoralTiles())
        EXPECT_TRUE(declared.contains(tile->GetRegion())) << tile->name();

    const int electoral = Count(*board_, TileType::GENERAL_ELECTORAL);
    EXPECT_GE(electoral, 16);
    EXPECT_LE(electoral, 40);
    EXPECT_GE(Count(*board_, TileType::DESTINY), 1);
    EXPECT_GE(Count(*board_, TileType::SUPERVISOR), 1);
    const int valley = Count(*board_, TileType::DRAGONVALLEY);
    EXPECT_GE(valley, stage_->Dv_things_num());
    if (GetParam() >= 1) {
        EXPECT_GE(valley, 1) << "the dragon valley opens with the second stage";
    }

    if (GetParam() > 0) {
        // The board of the stage before is loaded as well, to show that squares and vote banks
        // both grow strictly from stage to stage.
        auto before = LoadBoard(*content_.data->GetStageData(GetParam() - 1));
        ASSERT_NE(before, nullptr);
        EXPECT_GT(board_->Tiles().size(), before->Tiles().size()) << "each stage is larger";
        EXPECT_GT(electoral, Count(*before, TileType::GENERAL_ELECTORAL));
    }
}

TEST_P(ShippedBoards, EveryMoveGoesOnAndEverySquareIsReachedAndLeadsHome) {
    const std::set<Place> places = ReachablePlaces();
    std::set<const Tile*> reached;
    std::map<Place, std::vector<Place>> into;  // the moves reversed
    for (const Place& place : places) {
        reached.insert(place.first);
        const auto moves = Moves(place);
        EXPECT_FALSE(moves.empty()) << "dead end at " << place.first->name() << " coming from "
                                    << (place.second ? place.second->name() : "nowhere");
        for (const Place& next : moves)
            into[next].push_back(place);
    }
    // The reached squares all belong to this board, so equal counts mean that none was left out.
    EXPECT_EQ(reached.size(), board_->Tiles().size()) << "a square no piece can reach";

    // No one-way trap: from wherever a piece stands, some way leads back to the headquarters.
    std::set<Place> home;
    // Searches backwards from every place on the headquarters, whichever square the piece came
    // from. One pass over the reversed moves then answers the question for all places.
    std::deque<Place> open;
    for (const Place& place : places)
        if (place.first == board_->GetHQTile() && home.insert(place).second) open.push_back(place);
    for (; !open.empty(); open.pop_front())
        for (const Place& before : into[open.front()])
            if (home.insert(before).second) open.push_back(before);
    for (const Place& place : places)
        EXPECT_TRUE(home.contains(place)) << place.first->name() << " never leads home from "
                                          << (place.second ? place.second->name() : "nowhere");
}

// A route should take several turns, yet be done a few times before voting day.
TEST_P(ShippedBoards, RouteTakesSeveralTurnsAndFitsTheStageTwice) {
    const int route = ShortestRoute();
    // Catches the -1 for a board without a route, which would otherwise pass the upper limit
    // below.
    ASSERT_GT(route, 0);
    EXPECT_GT(route, 2 * 6) << "a route in two rolls";
    // A die averages 3.5 steps, counted here as one roll a day. A route of 28 steps needs 2 * 28 =
    // 56 steps, so at least 56 / 3.5 = 16 days.
    const float average_steps = 3.5f * static_cast<float>(stage_->Countdown());
    EXPECT_LE(2.0f * static_cast<float>(route), average_steps)
        << "route of " << route << " steps in " << stage_->Countdown() << " days";
}

// The window draws the squares where the content puts them, and the direction arrows point
// the way a link is named: one grid unit per step, UP along +z and RIGHT along +x.
TEST_P(ShippedBoards, LiesOnAGridWithLinksPointingTheirWay) {
    // Each row is the change in x and z. The row order must match the direction numbers, since k
    // picks the neighbour, the step and the printed name.
    constexpr int kStep[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // by CheckPos
    std::set<std::pair<float, float>> taken;
    for (const auto& tile : board_->Tiles()) {
        const TilePosition p = tile->LocalPosition();
        EXPECT_EQ(p.y, 0) << tile->name();
        EXPECT_TRUE(p.x == std::round(p.x) && p.z == std::round(p.z)) << tile->name();
        EXPECT_TRUE(taken.insert({p.x, p.z}).second) << tile->name() << " overlaps a square";
        for (int k = 0; k < 4; ++k) {
            const Tile* n = tile->GetNeighbourTile(k);
            if (!n) continue;
            const TilePosition q = n->LocalPosition();
            // From x 3, z 5 the RIGHT neighbour must lie at x 4, z 5. Exact comparison works
            // because the positions are whole numbers.
            EXPECT_EQ(q.x - p.x, kStep[k][0]) << tile->name() << " " << kCheckPosNames[k];
            EXPECT_EQ(q.z - p.z, kStep[k][1]) << tile->name() << " " << kCheckPosNames[k];
        }
    }
}

TEST_P(ShippedBoards, EachRegionHasOneBrokerOnItsTopVoteBank) {
    for (const CoreTile* core : board_->CoreTiles()) {
        std::vector<ElectoralTile*> region;
        for (ElectoralTile* tile : board_->ElectoralTiles())
            if (tile->GetRegion() == core->GetRegion()) region.push_back(tile);
        ASSERT_FALSE(region.empty()) << core->name() << " has no vote banks";
        std::vector<ElectoralTile*> brokers;
        int top = 0;
        for (ElectoralTile* tile : region) {
            if (tile->Data().Is_Broker()) brokers.push_back(tile);
            top = std::max(top, tile->Data().Initial_Required_money());
        }
        // Ends the test on failure, because brokers[0] is read below and needs the list to hold an
        // entry.
        ASSERT_EQ(brokers.size(), 1u) << core->name();
        EXPECT_EQ(brokers[0]->Data().Initial_Required_money(), top) << brokers[0]->name();
        for (ElectoralTile* tile : region) {
            EXPECT_GT(tile->Data().Initial_Required_money(), 0) << tile->name();
            // The broker's price must be strictly the highest: with 300, 300 and 250 the second
            // 300 fails, since a tie leaves no single top.
            if (tile != brokers[0]) {
                EXPECT_LT(tile->Data().Initial_Required_money(), top) << tile->name();
            }
        }
    }
}

// The hint names each next story's place; it must be a place of this board, and a new one
// each time so that the stories lead the player around.
TEST_P(ShippedBoards, StoryLocationsAreDistinctPlacesOfTheBoard) {
    const auto& locations = board_->StoryLocations();
    ASSERT_EQ(static_cast<int>(locations.size()), stage_->GetStageStoryCount());
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const StoryLocation& at = locations[i];
        // The region counts only for a CORE, as a board has one in each region. For other kinds, a
        // square of that kind anywhere on the board is enough.
        const bool found =
            std::any_of(board_->Tiles().begin(), board_->Tiles().end(), [&](const auto& tile) {
                return tile->GetTileType() == at.tileType &&
                       (at.tileType != TileType::CORE || tile->GetRegion() == at.region);
            });
        EXPECT_TRUE(found) << "story location " << i;
        // Comparing with earlier entries only checks each pair once and never an entry with
        // itself.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(at, locations[j]) << "story locations " << j << " and " << i;
    }
}

// The generated suffix makes a failure name its stage, as in Stage0. GoogleTest allows only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Stages, ShippedBoards, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
}  // namespace vb
