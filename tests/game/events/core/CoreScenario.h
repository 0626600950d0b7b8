#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/board/ElectoralTile.h"
#include "game/data/AllyBaseData.h"
#include "game/stage/PlayerRollDiceCtrl.h"
#include "game/ui/panels/OccupyPanelCtrl.h"
#include "tests/game/events/PanelScenario.h"

namespace vb::test {

// A stage on a ring of three regions, each with its core after the headquarters: the
// village (plain core), the chamber of commerce and the guild, with the scene's handlers.
// Aurora lives at the guild's core. The test plays the user through the stage screen: it
// scripts the roll and taps the panels' buttons.
struct CoreScenario : PanelScenario {
    CoreScenario() {
        StageData& stage = Stage();
        stage._board_json = RingBoard(2, 2, {"SIYI_VILLAGE", "CHAMBER_OF_COMMERCE", "GUILD"});
        for (auto& square : stage._board_json["squares"]) {
            if (square["kind"] == "CORE")
                square["core_name"] = "核心" + square["region"].get<std::string>();
        }
        RegionCharacteristics& chamber = stage._region_characteristics.emplace_back();
        chamber._region = Region::CHAMBER_OF_COMMERCE;
        chamber._region_CP = 0.5f;
        stage._region_characteristics[1]._region_name = "冒險者公會";
        stage._core_subsidy_money = 200;
        stage._core_money_bonus_multiplier = 1;
        stage._crystal_money = 100;
        stage._monster_crusade_popularity_ratio = 0.1f;
        stage._monster_crusade_popularity_range = {20, 200};
        stage._monster_crusade_popularity_earn = 150;
        AllyBaseData& aurora = stage._allies_data.emplace_back();
        aurora._character_definition._character_name = "奧蘿拉";
        aurora._character_definition._chibi_sprite_filename = "Aurora";
        aurora._character_definition._description = {"公會的看板娘", "消息靈通"};
        aurora._ability_info = "冒險者公會：佔領費用減少 20%";
        aurora._location_region = Region::GUILD;
        aurora._occupy_discount = 0.8f;
        aurora._upgrade_discount = 0.5f;
        // The stage screen's scene is built anew from this content.
        Launch();
        scene->userAutopilot().SetEnabled(false);
        // Its lesson holds the occupy panel back for its first lines: read already.
        game->userData().RecordTutorial(TutorialType::ELE_OCCUPY);
    }

    // The move ended on a free vote bank: the user declines its occupy offer.
    void DeclineOccupy() {
        OccupyPanelCtrl* offer = WaitForPanel<OccupyPanelCtrl>();
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(Press(offer->root(), "CancelBtn"));
    }
    bool OpponentsTurn(double seconds = 5) {
        return RunUntil([&] { return scene->stageSession().WhoseTurn() == 1; }, seconds);
    }

    PlayerSessionDataManager& Opponent() { return scene->player(1); }
    ElectoralTile& Square(const std::string& name) {
        return *static_cast<ElectoralTile*>(scene->board().FindTile(name));
    }
    const AllyBaseData& Aurora() { return Stage()._allies_data[0]; }
};

}  // namespace vb::test
