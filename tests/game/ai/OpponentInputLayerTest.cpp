// The opponent's input layer: delayed simulated presses that act only on a live button that
// takes presses when the delay ends, the two presses of a direction, the skip speed.

#include <gtest/gtest.h>

#include "game/ai/OpponentAI_DestinyOptions.h"
#include "game/ai/OpponentAI_UICtrl.h"
#include "game/audio/SFXPlayer.h"
#include "game/ui/DirectionSelectPanel.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Templates.h"
#include "platform/ui/UIModel.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb {
namespace {

// Layer, buttons and panels share one virtual clock, so a press asked for stays pending until Run
// moves that clock. The 0.8 handed to the layer is its press speed, the seconds that one unit of
// delay takes.
struct OpponentInputLayer : ::testing::Test {
    LogCapture log;
    Scheduler scheduler;
    Resources resources;
    ui::Templates templates{resources};
    SFXPlayer sfx{scheduler};
    std::shared_ptr<ui::Node> screen = ui::Node::Create("StageUI");
    OpponentAI_UICtrl UICtrl{scheduler, 0.8f};

    // A button under the screen; each press it takes is stamped with the clock.
    ui::Button& MakeButton(std::vector<double>& presses) {
        ui::Node& node = screen->CreateChild("Btn");
        auto& button = node.Add<ui::Button>();
        // The listener keeps a reference to the caller's vector, which must therefore outlive any
        // run of the clock that could still press the button.
        button.onClick.Add([this, &presses] { presses.push_back(scheduler.Now()); });
        return button;
    }
    // The clock moves in steps of 1 ms, so a press may be stamped up to a step late; the 0.0015
    // tolerances below allow for that.
    void Run(double seconds) { scheduler.RunFor(seconds, 0.001); }
};

TEST_F(OpponentInputLayer, APressLandsAfterItsDelayInUnitsOfThePressSpeed) {
    std::vector<double> presses;
    ui::Button& button = MakeButton(presses);
    // 1.8 units at 0.8 s each make 1.44 s. The first run stops just short of it at 1.43 s, the
    // second just past it at 1.45 s.
    UICtrl.ClickBtn(button, 1.8f);
    Run(1.43);
    EXPECT_TRUE(presses.empty());
    Run(0.02);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_NEAR(presses[0], 1.44, 0.0015);
}

TEST_F(OpponentInputLayer, AButtonShowsHeldDownJustBeforeItsPressLands) {
    ui::UIModel model;
    model.AddCanvas(screen);
    std::vector<double> presses;
    ui::Button& button = MakeButton(presses);
    UICtrl.ClickBtn(button, 1);  // lands at 0.8 s
    Run(0.6);
    EXPECT_EQ(model.Pressed(), nullptr);
    // The clock now stands at 0.7 s: the button must start to show as held between 0.6 and 0.7 s,
    // ahead of its click at 0.8 s.
    Run(0.1);
    EXPECT_EQ(model.Pressed(), &button.node());
    EXPECT_TRUE(presses.empty());
    Run(0.11);
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_EQ(model.Pressed(), nullptr);
}

TEST_F(OpponentInputLayer, APressActsOnlyIfTheButtonTakesPressesWhenItLands) {
    std::vector<double> presses;
    ui::Button& late = MakeButton(presses);
    late.interactable = false;
    UICtrl.ClickBtn(late);
    Run(0.4);
    late.interactable = true;  // made pressable before the press lands
    ui::Button& off = MakeButton(presses);
    UICtrl.ClickBtn(off);
    Run(0.1);
    off.node().SetActive(false);
    Run(1);
    // Both buttons record into the same vector, so a total of 1 means that one press got through
    // and the other was dropped.
    EXPECT_EQ(presses.size(), 1u);

    ui::Button& gone = MakeButton(presses);
    UICtrl.ClickBtn(gone);
    // The node goes while its press is pending, so the layer has to find out at landing time that
    // its target no longer exists.
    gone.node().Destroy();
    Run(1);
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(OpponentInputLayer, DirectionPressesPreviewThenConfirmAndSkipSpeedsThemUp) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        DirectionSelectPanel panel(BaseStagePanel::Host{scheduler, templates, screen.get()});
        // Direction 3 has to be enabled here, or its button would not take the simulated presses.
        panel.EnableBtns({false, true, false, true});
        std::vector<double> presses;
        panel.directionBtns[3]->onClick.Add([&] { presses.push_back(scheduler.Now()); });
        std::vector<int> confirmed;
        panel.OnDirectionConfirmedEvent.Add([&](int dir) { confirmed.push_back(dir); });
        UICtrl.Skip(skip);
        const double start = scheduler.Now();
        UICtrl.SelectDirection(3);
        Run(1);
        ASSERT_EQ(presses.size(), 2u);
        // At 0.8 s a unit the presses land after 0.4 and 0.7 units, 0.32 s and 0.56 s. Skipping
        // makes both waits eight times shorter, as 0.1 s a unit would.
        EXPECT_NEAR(presses[0] - start, skip ? 0.04 : 0.32, 0.0015);
        EXPECT_NEAR(presses[1] - start, skip ? 0.07 : 0.56, 0.0015);
        // Two presses give a single confirmation, because the first one just previews the
        // direction.
        EXPECT_EQ(confirmed, std::vector<int>{3});
    }
    UICtrl.Skip(false);
    EXPECT_EQ(UICtrl._clickBtnSpeed, 0.8f);
}

TEST_F(OpponentInputLayer, DecisionsPressOnlyWhileTheLayerIsOn) {
    test::SessionFixture f;
    OpponentAI_DestinyOptions destiny(scheduler, *f.pm[1]);
    int accepted = 0;
    UICtrl.components[5] = &destiny;
    destiny.Click_AcceptDestiny_Event.Add([&] { ++accepted; });
    UICtrl.SetInputEnabled(true);
    // Switching on twice must not subscribe twice; otherwise the counts below would be 3 and 2.
    UICtrl.SetInputEnabled(true);
    EXPECT_EQ(destiny.Click_AcceptDestiny_Event.ListenerCount(), 2u);
    EXPECT_EQ(destiny.Confirm_Event.ListenerCount(), 1u);
    UICtrl.SetInputEnabled(false);
    // The listener left is the test's own counter: switching off removes what the layer added and
    // nothing else.
    EXPECT_EQ(destiny.Click_AcceptDestiny_Event.ListenerCount(), 1u);
    EXPECT_FALSE(destiny.Confirm_Event.HasListeners());
    EXPECT_FALSE(destiny.Cancel_Event.HasListeners());
}

}  // namespace
}  // namespace vb
