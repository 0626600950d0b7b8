/*
 * Drives one button through Press and Submit, comparing the value each call returns with clicks,
 * which the fixture's listener raises. The tests begin with the default limit of one press.
 */
#include "platform/ui/ButtonClickOnce.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

struct ButtonClickOnceTest : ::testing::Test {
    std::shared_ptr<ui::Node> node = ui::Node::Create("ConfirmBtn");
    // Declared after node, because members are built in order and this one dereferences it.
    ButtonClickOnce button{*node};
    int clicks = 0;
    void SetUp() override {
        button.onClick().Add([this] { ++clicks; });
    }
};

TEST_F(ButtonClickOnceTest, ADoubleTapActsOnceUntilReArmed) {
    EXPECT_TRUE(button.Press());
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(clicks, 1);
    // The button keeps its look: only the taps are refused.
    EXPECT_TRUE(button.button().interactable);

    button.ResetClick(true);
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(clicks, 2);

    button.ResetClick(true);
    // The latest call decides: false takes back the re-arming just given, so clicks stays at 2.
    button.ResetClick(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonClickOnceTest, TheOpponentsSubmitsAreNotCounted) {
    EXPECT_TRUE(button.Submit());
    EXPECT_TRUE(button.Submit());
    // The one allowed press is still there after two submits, so the listener has run 2 + 1 times.
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonClickOnceTest, LimitInteractableAndEnabled) {
    button.SetMaxClick(2);
    EXPECT_TRUE(button.Press());
    EXPECT_TRUE(button.Press());
    EXPECT_FALSE(button.Press());

    button.ResetClick(true);
    button.interactable(false);
    EXPECT_FALSE(button.button().interactable);
    EXPECT_FALSE(button.Press());
    EXPECT_FALSE(button.Submit());
    EXPECT_EQ(button.Clicked(), 0);  // a refused tap is not counted

    button.interactable(true);
    button.SetEnabled(false);
    EXPECT_FALSE(button.Press());
    EXPECT_FALSE(button.Submit());
    // Still the two presses from the start: no refused call reached the listener.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace vb
