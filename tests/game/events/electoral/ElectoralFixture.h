/*
 * Builds the stage figures, a small board, the session and both candidates, so that tests deriving
 * from it can call the rules directly. The constructor goes in order of need: stage data and board
 * first, then the managers that are constructed from them. No stage has begun at that point. A
 * test adjusts the stage or its region params, calls NewStage, and only then works with the
 * squares through Siyi and Guild and the candidates through P and O.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/board/Board.h"
#include "game/board/ElectoralTile.h"
#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageSessionDataManager.h"
#include "platform/clock/Scheduler.h"
#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"
#include "tests/game/board/TestBoards.h"

namespace vb::test {

// Both candidates of a new stage on a ring of two regions (SIYI_VILLAGE and GUILD, two vote
// banks each, region ratio 0.5), with two abilities, without a stage controller: the rules
// on their own.
// Multipliers are set in the regions' default params before NewStage.
struct ElectoralFixture {
    ElectoralFixture() {
        // Entry 0 is the player and entry 1 the opponent. The sums in the tests start from these:
        // occupying for 200 leaves 4800.
        stage._player_init_money = {5000, 5000};
        stage._player_init_pop = {100, 100};
        stage._HQ_subsidy_money = 300;
        stage._HQ_money_bonus_multiplier = 1.5f;
        stage._ability_upgrade_blackMarketPoints = 2;
        for (Region region : {Region::SIYI_VILLAGE, Region::GUILD}) {
            RegionCharacteristics& rc = stage._region_characteristics.emplace_back();
            rc._region = region;
            // The ratio turns money into popularity: a price of 200 brings 100, a toll of 80 costs
            // 40.
            rc._region_CP = 0.5f;
        }
        std::vector<std::string> errors;
        board = Board::Load(RingBoard(2, 0), "Ring.json", errors);
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        session = std::make_unique<StageSessionDataManager>(stage, *board, fs);
        abilities[0]._ability_name = "DoubleDice";
        abilities[0]._max_CD = 3;
        abilities[1]._ability_name = PlayerSessionDataManager::kShieldAbilityName;
        abilities[1]._max_CD = 1;
        for (int i = 0; i < 2; ++i) {
            PM[i] = std::make_unique<PlayerSessionDataManager>(i == 0 ? "Player" : "Opponent", i,
                                                               stage, *board, 2, fs);
            // Each candidate gets ability objects of his own, made from the shared definitions,
            // and his manager takes them over.
            std::vector<std::unique_ptr<BaseAbility>> list;
            for (const auto& definition : abilities)
                list.push_back(std::make_unique<BaseAbility>(definition));
            PM[i]->SetAbilities(std::move(list));
        }
    }

    Parameters& Params(Region r = Region::SIYI_VILLAGE) {
        // The index relies on the order in which the constructor adds the regions.
        return stage._region_characteristics[r == Region::SIYI_VILLAGE ? 0 : 1]._default_params;
    }

    // A new stage with every square's base price set first.
    void NewStage(int base_price = 200) {
        // Prices go in before the session and the candidates' data are set up.
        for (ElectoralTile* tile : board->ElectoralTiles())
            tile->Data().SetInitial_Required_money(base_price);
        session->SetupElectoralTilesCollection();
        session->NewSession();
        for (auto& pm : PM)
            pm->NewData();
    }

    ElectoralTile& Tile(const std::string& name) {
        // The name must be that of a vote bank on this ring, as the cast checks nothing.
        return *static_cast<ElectoralTile*>(board->FindTile(name));
    }
    ElectoralTile& Siyi(int i) { return Tile("E_SIYI_VILLAGE_" + std::to_string(i)); }
    ElectoralTile& Guild(int i) { return Tile("E_GUILD_" + std::to_string(i)); }
    PlayerSessionDataManager& P() { return *PM[0]; }
    PlayerSessionDataManager& O() { return *PM[1]; }

    LogCapture log;
    Scheduler scheduler;
    StageData stage;
    // Cool-downs 3 and 1.
    std::array<AbilityDefinition, 2> abilities;
    RealFileSystem fs;
    std::unique_ptr<Board> board;
    // Members are destroyed from the last to the first, so the managers go before the board, files
    // and stage data they were built on.
    std::unique_ptr<StageSessionDataManager> session;
    std::unique_ptr<PlayerSessionDataManager> PM[2];
};

}  // namespace vb::test
