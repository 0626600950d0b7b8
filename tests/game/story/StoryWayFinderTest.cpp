#include "game/story/StoryWayFinder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/board/Board.h"
#include "game/board/Tile.h"

namespace vb {
namespace {

using nlohmann::json;

json Square(const char* name, const char* kind, json neighbours) {
    return {{"name", name},
            {"kind", kind},
            {"region", "NONE"},
            {"position", {0, 0, 0}},
            {"neighbours", neighbours}};
}

// A two-way ring P F X1 X2 X3 X4 and a one-way chord F -> Y -> X3. A piece that came to F
// from P may go RIGHT to X1 or LEFT to Y.
std::unique_ptr<Board> ForkBoard() {
    json squares = {Square("P", "HEADQUARTER", {{"UP", "F"}, {"LEFT", "X4"}}),
                    Square("F", "SUPERVISOR", {{"DOWN", "P"}, {"RIGHT", "X1"}, {"LEFT", "Y"}}),
                    Square("X1", "SUPERVISOR", {{"LEFT", "F"}, {"RIGHT", "X2"}}),
                    Square("X2", "DESTINY", {{"LEFT", "X1"}, {"DOWN", "X3"}}),
                    Square("X3", "SUPERVISOR", {{"UP", "X2"}, {"LEFT", "X4"}}),
                    Square("X4", "SUPERVISOR", {{"RIGHT", "X3"}, {"DOWN", "P"}}),
                    Square("Y", "SUPERVISOR", {{"DOWN", "X3"}})};
    std::vector<std::string> errors;
    auto board = Board::Load({{"squares", squares}}, "Fork.json", errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
    return board;
}

constexpr int kRight = static_cast<int>(CheckPos::RIGHT);
constexpr int kLeft = static_cast<int>(CheckPos::LEFT);

TEST(StoryWayFinder, TakesTheOpenWayThatReachesTheGoalFirstWalkingAsAPieceWalks) {
    auto board = ForkBoard();
    ASSERT_TRUE(board);
    const Tile& fork = *board->FindTile("F");
    constexpr std::array<bool, 4> both{false, true, false, true};
    constexpr std::array<bool, 4> rightOnly{false, true, false, false};
    struct Case {
        const char* goal;
        std::array<bool, 4> open;
        int direction;
    } cases[] = {
        {"X2", both, kRight},       // two steps against three
        {"X4", both, kLeft},        // along the chord
        {"X4", rightOnly, kRight},  // a closed way is never taken
        // Behind the piece: straight back through F is no way, so round the chord.
        {"P", both, kLeft},
        {"nowhere", both, -1},
    };
    for (const Case& c : cases) {
        const std::string goal = c.goal;
        EXPECT_EQ(StoryWayFinder::NearestWay(fork, c.open,
                                             [&](const Tile& t) { return t.name() == goal; }),
                  c.direction)
            << c.goal;
    }
}

}  // namespace
}  // namespace vb
