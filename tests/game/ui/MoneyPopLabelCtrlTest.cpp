/*
 * Runs a table of amounts through the pop label and checks its text, its visibility and the colour
 * shared by number and unit. Money is given in thousands, so -1500 reads as 1.5M with a minus,
 * while plain counts keep their digits.
 */
#include "game/ui/MoneyPopLabelCtrl.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

TEST(MoneyPopLabelCtrlTest, SignedAmountsInTheirUnitsAndColoursHiddenAtZero) {
    struct Case {
        bool is_money;
        int value;
        const char* text;  // empty: hidden
    };
    const Case cases[] = {
        {true, -1500, "\u2212$1.5M"},
        {true, 1350, "\uFF0B$1.35M"},
        {true, -999, "\u2212$999K"},
        {true, 1000, "\uFF0B$1M"},
        {true, 0, ""},
        {false, 40, "\uFF0B40"},
        {false, -1500, "\u22121500"},
        {false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto node = ui::Node::Create("MoneyText");
        node->CreateChild("Num").Add<ui::Text>();
        node->CreateChild("Label").Add<ui::Text>();
        MoneyPopLabelCtrl label(*node, c.is_money);
        label.SetNum(c.value);
        EXPECT_EQ(node->activeSelf(), *c.text != '\0');
        // A hidden label's text and colour are not checked, so zero never reaches the colour
        // choice below, where index 0 is for losses and 1 for gains.
        if (*c.text == '\0') continue;
        EXPECT_EQ(label.num.text, c.text);
        const ui::Color& color = label.textColor[c.value < 0 ? 0 : 1];
        EXPECT_EQ(label.num.color, color);
        EXPECT_EQ(label.label.color, color);
    }
}

}  // namespace
}  // namespace vb
