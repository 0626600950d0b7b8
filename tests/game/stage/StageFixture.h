#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/board/Tile.h"
#include "game/data/TileCase.h"
#include "game/events/EventHandler.h"
#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"
#include "tests/game/board/TestBoards.h"
#include "tests/platform/files/TempFolder.h"

namespace vb::test {

// The machine's files without waiting for the disk: the tests and benches write many.
class NoSyncFileSystem : public RealFileSystem {
  public:
    bool SyncFile(const std::string&) override { return true; }
    bool SyncDirectory(const std::string&) override { return true; }
};

// A square handler that records every event ("square:steps to go") and every change of its
// opponent and tutorial listeners, and ends its event on the next frame.
class RecordingHandler : public EventHandler {
  public:
    RecordingHandler(std::string square, std::vector<std::string>& events,
                     std::vector<std::string>& listeners)
        : square_(std::move(square)), events_(events), listeners_(listeners) {}
    void DoEvent(StageManager*, PlayerSessionDataManager* current, PlayerSessionDataManager*,
                 const std::vector<std::string>*) override {
        events_.push_back(square_ + ":" + std::to_string(current->Steps_to_go()));
        EndEventAfterDelay();
    }
    void SetupOpponentAIListeners(bool setup) override {
        listeners_.push_back(setup ? "ai+" : "ai-");
    }
    void SetupTutorialListeners(bool setup) override {
        listeners_.push_back(setup ? "tutorial+" : "tutorial-");
    }

  private:
    std::string square_;
    std::vector<std::string>& events_;
    std::vector<std::string>& listeners_;
};

// One stage (number 0) on a ring board, played through the real stage scene with the
// opponent's AI and fast dice, in a fresh save folder.
struct StageFixture {
    StageFixture(int countdown = 10, int dragon_valley = 2) {
        auto data = std::make_shared<GameData>();
        data->_data_folder = folder.Dir();
        StageData& stage = data->_stage_datas.emplace_back();
        stage._countdown = countdown;
        stage._player_init_money = {3000, 3000};
        stage._player_init_pop = {100, 100};
        stage._dv_spawn_interval = 3;
        stage._dv_delete_interval = 2;
        stage._dv_spawn_probability = 1;
        stage._dv_things_num = 1;
        for (auto region : {Region::SIYI_VILLAGE, Region::GUILD}) {
            RegionCharacteristics rc;
            rc._region = region;
            rc._region_CP = 0.5f;
            stage._region_characteristics.push_back(rc);
        }
        stage._board_json = RingBoard(2, dragon_valley);
        data->_main_story_events.resize(2);
        // The opponent weighs every square alike, so at a fork it takes the last way.
        for (std::size_t i = 0; i < kTileCaseNames.size(); ++i)
            data->_tile_evaluate_table.table.Set(static_cast<TileCase>(i), 0);
        data->_main_story_events[1]._story_num = 1;
        game_data = data;
    }

    StageData& Stage() { return game_data->_stage_datas[0]; }

    // A new run of the game: a fresh Game and scene over the same save folder.
    void Launch(bool countdown_lesson_done = true) {
        scene.reset();
        game = std::make_unique<Game>(game_data, Game::Config{seed, "", &fs});
        // Ads ready at once, each a second long.
        game->UseAds(AdsSettings{"test", true, 1, 0});
        auto& user = game->userData();
        user.ReadData(game_data->User_data_save_file());
        user.Data().Game_progress(std::max(user.Data().Game_progress(), 0));
        user.Data().Current_stage(0);
        if (countdown_lesson_done) user.RecordTutorial(TutorialType::COUNTDOWN);
        std::vector<std::string> errors;
        scene = StageScene::Create(*game, errors);
        ASSERT_NE(scene, nullptr) << (errors.empty() ? "" : errors.front());
        // Drawn dice keep whole stages within the virtual time the tests allow.
        scene->rollDice().SetMode(DiceMode::Fast);
    }

    // Every square's event is recorded in events.
    void RecordEvents() {
        for (const auto& tile : scene->board().Tiles()) {
            tile->SetEventHandler(
                std::make_unique<RecordingHandler>(tile->name(), events, listeners));
        }
    }

    StageManager& SM() { return scene->stageManager(); }
    int Countdown() { return scene->stageSession().Data()._current_countdown; }
    bool RunUntil(const std::function<bool()>& cond, double seconds = 600) {
        return game->scheduler().RunUntil(cond, seconds, 0.05);
    }

    TempFolder folder;
    NoSyncFileSystem fs;
    std::shared_ptr<GameData> game_data;
    std::uint64_t seed = 7;
    LogCapture log;
    std::vector<std::string> events;
    std::vector<std::string> listeners;
    std::unique_ptr<Game> game;
    std::unique_ptr<StageScene> scene;
};

}  // namespace vb::test
