// Writing and reading the "UserData" file as every turn start does, without waiting for the
// disk: the game's own part of the save must stay well under a millisecond.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/data/GameData.h"
#include "game/progress/UserDataManager.h"
#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"
#include "tests/game/board/TestBoards.h"

namespace vb::bench {

namespace {

// Reports each sync as done, so a save carries on as if it had reached the disk; the rest is
// inherited, so real files are still used.
class NoSyncFileSystem : public RealFileSystem {
  public:
    bool SyncFile(const std::string&) override { return true; }
    bool SyncDirectory(const std::string&) override { return true; }
};

// Three stages of twelve destiny events each, as the shipped game has at most.
GameData MakeGame(const std::string& folder) {
    GameData data;
    data._data_folder = folder;
    for (int i = 0; i < 3; ++i) {
        // The reference holds for this pass only, as the next emplace_back may move the stages.
        StageData& stage = data._stage_datas.emplace_back();
        stage._stage_num = i;
        for (int n = 0; n < 12; ++n) {
            DestinyBaseEvent e;
            e._type = n < 4 ? DestinyType::STORY : DestinyType::GENERAL;
            // Each type is numbered from 0: n 0 to 3 become stories 0 to 3, and n 4 to 11 become
            // general events 0 to 7.
            e._event_num = n < 4 ? n : n - 4;
            if (n < 4) e._story = StoryBaseEvent{};
            if (n < 4) e._story->_story_num = n;
            e.AcceptResult.resize(3);
            // Stories get no reject results; general events get two.
            e.RejectResult.resize(n < 4 ? 0 : 2);
            stage._destiny_events.push_back(e);
        }
        stage._destiny_stories_events.resize(4);
    }
    return data;
}

// A temporary folder with one save already in it, so the read benchmark has a file to read.
// Members are built in the order they are declared: the folder names where the game data saves,
// and the manager takes both the file system and the data, so keep that order.
struct Setup {
    Setup() : folder(MakeFolder()), game(MakeGame(folder)), manager(fs, game) {
        manager.NewData();
        // Twenty recorded tutorials and some progress give the file more to hold than a new
        // player's.
        for (int t = 0; t < 20; ++t)
            manager.RecordTutorial(static_cast<TutorialType>(t));
        manager.Data().Game_progress(2);
        manager.SaveData(game.User_data_save_file());
    }
    ~Setup() { std::filesystem::remove_all(folder); }
    static std::string MakeFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "votebank-bench-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so pattern is the folder's path
        // afterwards; the result is empty when it fails.
        return ::mkdtemp(pattern.data()) ? pattern : "";
    }

    // First, so that it is there before the other members are built and until they are gone.
    LogCapture quiet;
    std::string folder;
    NoSyncFileSystem fs;
    GameData game;
    UserDataManager manager;
};

void BM_WriteUserData(benchmark::State& state) {
    Setup s;
    const std::string path = s.game.User_data_save_file();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.manager.SaveData(path));
        // Captured log lines would otherwise pile up over the iterations.
        s.quiet.Clear();
    }
}
BENCHMARK(BM_WriteUserData)->Unit(benchmark::kMicrosecond);

void BM_ReadUserData(benchmark::State& state) {
    Setup s;
    const std::string path = s.game.User_data_save_file();
    for (auto _ : state) {
        // Nothing rewrites the file in this loop, so each pass parses the same save from Setup.
        s.manager.ReadData(path);
        benchmark::DoNotOptimize(s.manager.Data().Game_progress());
        s.quiet.Clear();
    }
}
BENCHMARK(BM_ReadUserData)->Unit(benchmark::kMicrosecond);

// Everything a turn start writes: the three session files of a board of 20 electoral and
// 4 dragon-valley squares, then "UserData".
void BM_TurnStartSave(benchmark::State& state) {
    Setup s;
    // A copy, so the stage can be changed without touching the data Setup's manager uses. It keeps
    // the same folder, so its files go when Setup does.
    auto data = std::make_shared<GameData>(s.game);
    StageData& stage = data->_stage_datas[0];
    stage._countdown = 15;
    for (auto region : {Region::SIYI_VILLAGE, Region::GUILD}) {
        RegionCharacteristics rc;
        rc._region = region;
        stage._region_characteristics.push_back(rc);
    }
    stage._board_json = test::RingBoard(10, 4);
    // Given Setup's file system, so these saves skip the sync too; declared after s, the game is
    // destroyed before it.
    Game game(data, Game::Config{1, "", &s.fs});
    game.userData().NewData();
    // Picks the stage filled in above, and must precede Create, which is handed only the game.
    game.userData().Data().Current_stage(0);
    std::vector<std::string> errors;
    auto scene = StageScene::Create(game, errors);
    if (!scene) {
        state.SkipWithError("the bench board does not build");
        return;
    }
    // Done once ahead of the loop, so loading is not timed.
    scene->stageManager().LoadSessionFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene->stageManager().SaveSessionFile());
        benchmark::DoNotOptimize(game.gameManager().Save());
        s.quiet.Clear();
    }
}
BENCHMARK(BM_TurnStartSave)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace vb::bench
