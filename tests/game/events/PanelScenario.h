#pragma once

#include <functional>
#include <string>

#include "game/stage/PlayerRollDiceCtrl.h"
#include "tests/game/ui/StageUIFixture.h"

namespace vb::test {

// A stage played by the test through the stage screen: it places the user, scripts the
// user's roll and presses the panels' buttons as a person would.
struct PanelScenario : StageUIFixture {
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
    // Runs until a panel of this class is open and the newest one on screen.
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

    Subscription loaded;
};

}  // namespace vb::test
