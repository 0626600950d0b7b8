/*
 * Measures how long it takes to find the squares a candidate can reach in a given number of steps.
 * A rig builds the board, the candidate's data and the movement controller once, then repeats the
 * search from square after square. One benchmark feeds it the shipped Stage2 board and the other a
 * generated grid, both with 6 and 12 steps.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "game/data/ContentLoader.h"
#include "game/stage/BoardObject.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// One candidate's movement controller on a board, searched from every square in turn with
// no previous square (every neighbour open: the widest search a square allows).
struct SearchRig {
    // The board is moved in first because the session data takes a reference to it, and the
    // controller in turn takes the session data. Both callers keep the stage alive longer than the
    // rig.
    SearchRig(const StageData& stage, std::unique_ptr<Board> b) : board(std::move(b)) {
        pm = std::make_unique<PlayerSessionDataManager>("Player", 0, stage, *board, 2, fs);
        move = std::make_unique<PlayerMoveCtrl>(scheduler, tweener, *pm, piece);
    }

    void Run(benchmark::State& state) {
        const auto& tiles = board->Tiles();
        std::size_t i = 0, found = 0;
        for (auto _ : state) {
            // The index wraps round the board: with 60 squares, iteration 60 starts again at
            // square 0. All three inputs are set before each search, and setting them is included
            // in the time.
            pm->SetCurrentTile(tiles[i++ % tiles.size()].get());
            pm->SetPrevTile(nullptr);
            pm->Steps_to_go(static_cast<int>(state.range(0)));
            move->SearchDestinations();
            found += move->Destination_tiles().size();
        }
        // The total is divided by the iteration count, giving the mean number of destinations per
        // search.
        state.counters["destinations"] =
            benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
        state.counters["squares"] = static_cast<double>(tiles.size());
    }

    // Members are destroyed in reverse order, so the controller goes before the data, board, piece
    // and scheduler it was built on. Keep the scheduler above the tweener, which is constructed
    // from it.
    RealFileSystem fs;
    Scheduler scheduler;
    Tweener tweener{scheduler};
    BoardObject piece{"Player"};
    std::unique_ptr<Board> board;
    std::unique_ptr<PlayerSessionDataManager> pm;
    std::unique_ptr<PlayerMoveCtrl> move;
};

// The largest shipped board, Stage2's.
void BM_PathSearch_Stage2(benchmark::State& state) {
    LogCapture quiet;
    ContentLoadResult content = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
    // Content that fails to load gives a null stage and then a null board, so the one check below
    // covers each failure.
    const StageData* stage = content.ok() ? content.data->GetStageData(2) : nullptr;
    std::vector<std::string> errors;
    auto board = stage ? Board::Load(stage->_board_json, "Stage2", errors) : nullptr;
    if (board == nullptr) {
        state.SkipWithError("Stage2 has no board in the shipped content");
        return;
    }
    SearchRig rig(*stage, std::move(board));
    rig.Run(state);
}
BENCHMARK(BM_PathSearch_Stage2)->Arg(6)->Arg(12);

// An upper bound for any board: a 10 x 6 grid of two-way links, a fork on every square.
void BM_PathSearch_Grid(benchmark::State& state) {
    using nlohmann::json;
    constexpr int kWide = 10, kHigh = 6;
    auto name = [](int x, int y) { return "G" + std::to_string(x) + "_" + std::to_string(y); };
    json squares = json::array();
    for (int y = 0; y < kHigh; ++y) {
        for (int x = 0; x < kWide; ++x) {
            json links = json::object();
            // Links are left out at the edges: G0_0 has just UP to G0_1 and RIGHT to G1_0, while
            // an inner square has all four. Each link has its opposite on the neighbour.
            if (y + 1 < kHigh) links["UP"] = name(x, y + 1);
            if (x + 1 < kWide) links["RIGHT"] = name(x + 1, y);
            if (y > 0) links["DOWN"] = name(x, y - 1);
            if (x > 0) links["LEFT"] = name(x - 1, y);
            // Only the corner square G0_0 is a headquarters; the other 59 are destiny squares.
            bool hq = x == 0 && y == 0;
            squares.push_back({{"name", name(x, y)},
                               {"kind", hq ? "HEADQUARTER" : "DESTINY"},
                               {"region", "NONE"},
                               {"position", {x, 0, y}},
                               {"neighbours", links}});
        }
    }
    json content = {{"squares", squares},
                    {"electoral_order", json::array()},
                    {"dragon_valley_order", json::array()},
                    {"core_order", json::array()}};
    std::vector<std::string> errors;
    StageData stage;
    SearchRig rig(stage, Board::Load(content, "Grid", errors));
    rig.Run(state);
}
BENCHMARK(BM_PathSearch_Grid)->Arg(6)->Arg(12);

}  // namespace

}  // namespace vb
