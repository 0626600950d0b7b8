// Writing and reading the three session files as every turn start and every resume does,
// on files kept in memory: the game's own part must stay well under a millisecond each.
#include <string>

#include <benchmark/benchmark.h>

#include "game/board/ElectoralTile.h"
#include "platform/files/MemoryFileSystem.h"
#include "platform/log/Log.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb::bench {

namespace {

// A stage of 20 electoral and 4 dragon-valley squares in mid-game.
struct Setup {
    // Loads once while the file system is still empty, then changes the state and saves it. The
    // load benchmark therefore has files to read from its first iteration.
    Setup() {
        std::vector<std::string> errors;
        board = Board::Load(test::RingBoard(10, 4), "Bench.json", errors);
        stage = std::make_unique<StageSessionDataManager>(stage_data, *board, fs);
        for (int i = 0; i < 2; ++i) {
            pm[i] = std::make_unique<PlayerSessionDataManager>("P" + std::to_string(i), i,
                                                               stage_data, *board, 2, fs);
            // Each player needs its own ability objects, since SetAbilities takes them over; the
            // definitions are shared.
            std::vector<std::unique_ptr<BaseAbility>> abilities;
            for (const auto& def : defs)
                abilities.push_back(std::make_unique<BaseAbility>(def));
            pm[i]->SetAbilities(std::move(abilities));
        }
        files = std::make_unique<StageSessionFiles>(
            fs, "saves/StageSessionData", "saves/UserSessionData", "saves/OpponentSessionData");
        files->Load(*stage, *pm[0], *pm[1]);
        // Gives every second square an owner, alternating between the players: 0 goes to player 0,
        // 2 to player 1, 4 to player 0. Of 20 squares, each player gets five.
        for (std::size_t i = 0; i < stage->GetElectoralTilesCollection().size(); i += 2)
            stage->GetElectoralTilesCollection()[i]->Data().SetOwner(i % 4 == 0 ? 0 : 1);
        // The ally is passed as a pointer into stage_data, which is declared before the players
        // and so outlives them.
        pm[0]->AddAlly(&stage_data._allies_data[0]);
        files->Save(*stage, *pm[0], *pm[1]);
    }

    MemoryFileSystem fs;
    StageData stage_data = test::SessionFixture::MakeStage();
    std::vector<AbilityDefinition> defs = test::SessionFixture::MakeAbilities();
    std::unique_ptr<Board> board;
    std::unique_ptr<StageSessionDataManager> stage;
    std::unique_ptr<PlayerSessionDataManager> pm[2];
    std::unique_ptr<StageSessionFiles> files;
};

void BM_SaveSessionFiles(benchmark::State& state) {
    LogCapture quiet;
    Setup s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.files->Save(*s.stage, *s.pm[0], *s.pm[1]));
        // Emptying the captured log each time stops it growing with the iteration count.
        quiet.Clear();
    }
}
BENCHMARK(BM_SaveSessionFiles)->Unit(benchmark::kMicrosecond);

// Loads into the same objects each time, so building the board and players stays out of the
// figure.
void BM_LoadSessionFiles(benchmark::State& state) {
    LogCapture quiet;
    Setup s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.files->Load(*s.stage, *s.pm[0], *s.pm[1]));
        quiet.Clear();
    }
}
BENCHMARK(BM_LoadSessionFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace vb::bench
