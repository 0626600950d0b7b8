#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/abilities/AbilityDefinition.h"
#include "game/board/ElectoralTile.h"
#include "game/board/HQTile.h"
#include "game/events/electoral/ElectoralTileSet.h"
#include "game/events/hq/HeadquarterEventHandler.h"
#include "game/stage/PlayerRollDiceCtrl.h"
#include "tests/game/ui/StageUIFixture.h"

namespace vb::test {

// Ability definitions the test gives a candidate: a base of the scenario, so that they
// outlive the scene whose abilities point at them.
struct ScenarioAbilities {
    AbilityDefinition definition;
};

// A stage on the ring board with its vote banks and headquarters, played by the test
// through the stage screen: it scripts the user's roll and presses the panels' buttons.
// Route record, money and points are set once the new stage has been loaded.
struct TileEventScenario : ScenarioAbilities, StageUIFixture {
    TileEventScenario() {
        Stage()._HQ_subsidy_money = 300;
        Stage()._HQ_money_bonus_multiplier = 1.5f;
        Stage()._ability_upgrade_blackMarketPoints = 2;
    }

    // Starts the stage with the user on square, come from prev, and setup run on the new state.
    void StartAt(const std::string& square, const std::string& prev,
                 std::function<void()> setup = {}) {
        loaded = SM().OnSessionLoadedEvent.Subscribe([=, this] {
            User().SetCurrentTile(scene->board().FindTile(square));
            User().SetPrevTile(scene->board().FindTile(prev));
            scene->moveCtrl(0).PlaceOnCurrentTile();
            if (setup) setup();
        });
        ASSERT_TRUE(scene->Start());
    }
    // The user's die shows steps.
    void Roll(int steps) { scene->playerRollDice(0).RollDice_ControlledNum(steps); }
    // Runs until a panel of this class is the newest one on screen.
    template <class Panel>
    Panel* WaitForPanel() {
        RunUntil([] { return Panel::self() != nullptr && !Panel::self()->Closing(); }, 30);
        EXPECT_EQ(UI().currentPanel, Panel::self());
        return Panel::self();
    }
    bool Press(const ui::Node& root, const std::string& path) {
        const ui::Node* node = root.Find(path);
        return node != nullptr && Tap(*node);
    }

    PlayerSessionDataManager& User() { return scene->player(0); }
    PlayerSessionDataManager& Opponent() { return scene->player(1); }
    ElectoralTile& Square(const std::string& name) {
        return *static_cast<ElectoralTile*>(scene->board().FindTile(name));
    }

    ElectoralTileSet* electoral = &scene->campaignTiles().electoral();
    Subscription loaded;
};

}  // namespace vb::test
