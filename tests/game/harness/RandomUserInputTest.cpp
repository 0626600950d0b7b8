/*
 * Checks on a small UI model that random taps land just on buttons a player could press, and that
 * a seed fixes their order. The fixture's buttons write their names into one shared list, which
 * the tests compare after driving the input by scheduler time or tap by tap.
 */
#include "game/harness/RandomUserInput.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/ui/UIModel.h"

namespace vb {
namespace {

struct RandomUserInputTest : testing::Test {
    ui::Button& MakeButton(ui::Node& parent, const std::string& name, Vector2 at,
                           std::vector<std::string>& pressed) {
        ui::Node& node = parent.CreateChild(name);
        node.SetPosition(at);
        node.SetSize({100, 50});
        ui::Button& button = node.Add<ui::Button>();
        // The name is copied but the list is held by reference, so the list has to outlive every
        // press.
        button.onClick.Add([&pressed, name] { pressed.push_back(name); });
        return button;
    }

    Scheduler scheduler;
    ui::UIModel model;
    std::vector<std::string> pressed;
};

TEST_F(RandomUserInputTest, TapsOnlyButtonsATapWouldReach) {
    ui::Node& canvas = model.CreateCanvas("Stage");
    MakeButton(canvas, "Open", {-400, 0}, pressed);
    MakeButton(canvas, "Disabled", {0, 0}, pressed).interactable = false;
    MakeButton(canvas, "Covered", {400, 0}, pressed);
    ui::Node& blocker = model.CreateCanvas("Blocker", 5).CreateChild("Cover");
    blocker.SetPosition({400, 0});
    blocker.SetSize({300, 300});
    blocker.Add<ui::Image>();

    const auto tappable = RandomUserInput::TappableButtons(model);
    ASSERT_EQ(tappable.size(), 1u);
    EXPECT_EQ(tappable[0]->node().name(), "Open");

    RandomUserInput input(scheduler, model, 3);
    // The extra 0.01 s keeps rounding from losing the tenth tap.
    scheduler.RunFor(10 * RandomUserInput::kTapInterval + 0.01);
    EXPECT_EQ(pressed, std::vector<std::string>(10, "Open"));
}

TEST_F(RandomUserInputTest, TheSameSeedTapsTheSameButtons) {
    ui::Node& canvas = model.CreateCanvas("Stage");
    for (int i = 0; i < 4; ++i)
        MakeButton(canvas, std::to_string(i), {-600.0f + 300 * i, 0}, pressed);
    // Each call starts with an empty list and a new input, and returns a copy because the next
    // call clears the list.
    auto taps = [&](std::uint64_t seed) {
        pressed.clear();
        RandomUserInput input(scheduler, model, seed);
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(input.TapOne());
        return pressed;
    };
    const auto first = taps(8);
    EXPECT_EQ(taps(8), first);
    EXPECT_NE(taps(9), first);
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 2u);
}

}  // namespace
}  // namespace vb
