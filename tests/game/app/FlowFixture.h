#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "game/progress/SceneTags.h"
#include "platform/log/Log.h"
#include "tests/game/stage/StageFixture.h"
#include "tests/platform/files/TempFolder.h"

namespace vb::test {

// A game of two stages and three main story chapters whose scripts do not exist, so every
// story ends as soon as it is shown; the packaged templates build the screens.
struct FlowFixture {
    FlowFixture() {
        auto data = std::make_shared<GameData>();
        data->_data_folder = folder.Dir();
        for (int s = 0; s < 2; ++s) {
            StageData& stage = data->_stage_datas.emplace_back();
            stage._stage_num = s;
            stage._stageName = "選區" + std::to_string(s);
        }
        for (int k = 0; k < 3; ++k) {
            StoryBaseEvent& story = data->_main_story_events.emplace_back();
            story._file_path = "FlowFixture_Missing" + std::to_string(k);
            story._story_num = k;
            story._unlock_main = k + 1 < 3 ? k + 1 : -1;
            story._unlock_stage = k < 2 ? k : -1;
        }
        data->_main_story_events[0]._title = "序章";
        game_data = data;
    }

    void Launch() {
        game = std::make_unique<Game>(game_data, Game::Config{1, "", &fs});
        game->userData().ReadData(game_data->User_data_save_file());
    }
    GameManager& GM() { return game->gameManager(); }
    UserData& User() { return game->userData().Data(); }
    // Runs until the flow rests in scene with no transition running.
    bool RunTo(std::string_view scene, double seconds = 30) {
        return game->scheduler().RunUntil(
            [&] { return game->scenes().ActiveSceneName() == scene && GM().FinishedTransition(); },
            seconds, 0.05);
    }

    TempFolder folder;
    NoSyncFileSystem fs;
    std::shared_ptr<GameData> game_data;
    LogCapture log;
    std::unique_ptr<Game> game;
};

}  // namespace vb::test
