/*
 * Builds the stage session and both candidates' sessions on a small board, together with the files
 * they are saved to, for tests that write and read them back. The constructor calls Rebuild, which
 * makes fresh owners from the same stage data, abilities and board description. The folder
 * survives a Rebuild, so Save, Rebuild, Load plays the part of closing and restarting the game.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/abilities/BaseAbility.h"
#include "game/board/Board.h"
#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageSessionDataManager.h"
#include "game/stage/StageSessionFiles.h"
#include "platform/files/RealFileSystem.h"
#include "tests/game/board/TestBoards.h"
#include "tests/platform/files/TempFolder.h"

namespace vb::test {

// A stage of two regions on a ring board, three abilities and three allies, with its two
// candidates' owners and the session files in a fresh folder.
struct SessionFixture {
    static StageData MakeStage() {
        StageData stage;
        stage._countdown = 10;
        stage._dv_spawn_interval = 3;
        stage._player_init_money = {3000, 3500};
        stage._player_init_pop = {100, 200};
        stage._playerDefinitions[0]._character_name = "席德";
        stage._playerDefinitions[1]._character_name = "對手";
        // The regions get different values, 0.5 and 0.25, so a mix-up between them shows. Both are
        // exact in binary floating point.
        for (auto [region, cp] : {std::pair{Region::SIYI_VILLAGE, 0.5f}, {Region::GUILD, 0.25f}}) {
            RegionCharacteristics rc;
            rc._region = region;
            rc._region_CP = cp;
            rc._default_params.upgrade_discount = 0.9f;
            stage._region_characteristics.push_back(rc);
        }
        for (const char* name : {"奧蘿拉", "貝莉", "尚恩"}) {
            AllyBaseData ally;
            ally._character_definition._character_name = name;
            stage._allies_data.push_back(ally);
        }
        return stage;
    }

    // The three longest cooldowns differ (3, 1 and 4), so an ability restored at the wrong index
    // can be told from the right one.
    static std::vector<AbilityDefinition> MakeAbilities() {
        std::vector<AbilityDefinition> defs(3);
        defs[0]._ability_name = "雙倍骰子";
        defs[0]._max_CD = 3;
        defs[1]._ability_name = "自由方向";
        defs[1]._max_CD = 1;
        defs[2]._ability_name = "鋼鐵X粉";
        defs[2]._max_CD = 4;
        return defs;
    }

    explicit SessionFixture(int electoral_per_region = 2, int dragon_valley = 2)
        : board_json(RingBoard(electoral_per_region, dragon_valley)) {
        Rebuild();
    }

    // Fresh owners and squares, as a restarted game has them.
    void Rebuild() {
        // The board comes first because the stage session and both candidates are built on it.
        // Replacing it destroys the old one, so pointers to squares or owners taken before a
        // Rebuild must be fetched again afterwards.
        std::vector<std::string> errors;
        board = Board::Load(board_json, "TestStage.json", errors);
        stage = std::make_unique<StageSessionDataManager>(stage_data, *board, fs);
        for (int i = 0; i < 2; ++i) {
            pm[i] = std::make_unique<PlayerSessionDataManager>(i == 0 ? "Player" : "Opponent", i,
                                                               stage_data, *board, 2, fs);
            // Each candidate gets ability objects of its own, made from the shared definitions, so
            // using an ability on one side does not change its state on the other.
            std::vector<std::unique_ptr<BaseAbility>> abilities;
            for (const auto& def : ability_defs)
                abilities.push_back(std::make_unique<BaseAbility>(def));
            pm[i]->SetAbilities(std::move(abilities));
        }
        files = std::make_unique<StageSessionFiles>(
            fs, Path("StageSessionData"), Path("UserSessionData"), Path("OpponentSessionData"));
    }

    // Load fills the current owners in place. Call Rebuild first when a test has to prove that a
    // value came from the files and not from memory.
    bool Load() { return files->Load(*stage, *pm[0], *pm[1]); }
    bool Save() { return files->Save(*stage, *pm[0], *pm[1]); }
    std::string Path(const std::string& name) const { return folder.Path(name); }

    // The order of the members matters. The data above the owners is ready when the constructor
    // runs Rebuild, and since members are destroyed in reverse, the files, candidates and stage
    // session go before the board and the data they were built on, and the folder goes last.
    TempFolder folder;
    RealFileSystem fs;
    StageData stage_data = MakeStage();
    std::vector<AbilityDefinition> ability_defs = MakeAbilities();
    nlohmann::json board_json;
    std::unique_ptr<Board> board;
    std::unique_ptr<StageSessionDataManager> stage;
    std::unique_ptr<PlayerSessionDataManager> pm[2];
    std::unique_ptr<StageSessionFiles> files;
};

}  // namespace vb::test
