#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/board/ElectoralTile.h"
#include "game/board/HQTile.h"
#include "game/data/AbilityDefinition.h"
#include "game/events/electoral/ElectoralTileSet.h"
#include "game/events/hq/HeadquarterEventHandler.h"
#include "game/stage/PlayerRollDiceCtrl.h"
#include "tests/game/events/PanelScenario.h"

namespace vb::test {

// Ability definitions the test gives a candidate: a base of the scenario, so that they
// outlive the scene whose abilities point at them.
struct ScenarioAbilities {
    AbilityDefinition definition;
};

// A stage on the ring board with its vote banks and headquarters, played by the test
// through the stage screen: it scripts the user's roll and presses the panels' buttons.
// Route record, money and points are set once the new stage has been loaded.
struct TileEventScenario : ScenarioAbilities, PanelScenario {
    TileEventScenario() {
        Stage()._HQ_subsidy_money = 300;
        Stage()._HQ_money_bonus_multiplier = 1.5f;
        Stage()._ability_upgrade_blackMarketPoints = 2;
    }

    PlayerSessionDataManager& Opponent() { return scene->player(1); }
    ElectoralTile& Square(const std::string& name) {
        return *static_cast<ElectoralTile*>(scene->board().FindTile(name));
    }

    ElectoralTileSet* electoral = &scene->campaignTiles().electoral();
};

}  // namespace vb::test
