#include "platform/ui/UIModel.h"

#include <gtest/gtest.h>

#include "platform/ui/Inspect.h"

namespace vb::ui {
namespace {

Node& AddBox(Node& parent, std::string name, Vector2 position, Vector2 size) {
    Node& node = parent.CreateChild(std::move(name));
    node.SetPosition(position);
    node.SetSize(size);
    node.Add<Image>();
    return node;
}

Button& AddButton(Node& parent, std::string name, Vector2 position, Vector2 size) {
    return AddBox(parent, std::move(name), position, size).Add<Button>();
}

// The stage screen with a tutorial layer above it: a full-screen mask on the tutorial
// canvas, and one stage button raised above the mask as a highlight.
struct MaskedScreen {
    // The model must stay the first member: members are initialised in declaration order, and the
    // references below are bound to nodes it creates.
    UIModel model;
    Node& tutorial = model.CreateCanvas("Tutorial", 5);  // made first, still drawn on top
    Node& stage = model.CreateCanvas("Stage", 0);
    Node& mask = AddBox(tutorial, "Mask", {0, 0}, {UIModel::kWidth, UIModel::kHeight});
    Button& roll = AddButton(stage, "RollBtn", {700, -400}, {200, 100});
    Button& map = AddButton(stage, "MapBtn", {-700, -400}, {200, 100});
    int rolls = 0;
    int maps = 0;
    MaskedScreen() {
        // The handlers hold this, so a MaskedScreen has to stay where it was built; a copy would
        // still count into the original.
        roll.onClick.Add([this] { ++rolls; });
        map.onClick.Add([this] { ++maps; });
    }
};

TEST(UIModel, MaskOnTheHigherCanvasBlocksAndARaisedNodeRisesAboveIt) {
    MaskedScreen s;
    // The mask has an Image but no Button, so it is the node hit while no button is found and the
    // click reports false.
    EXPECT_EQ(s.model.HitTest({700, -400}).node, &s.mask);
    EXPECT_EQ(s.model.HitTest({700, -400}).button, nullptr);
    EXPECT_FALSE(s.model.Click({700, -400}));

    // A Canvas on the button's own node takes it out of the stage's order 0. Its 6 beats the
    // tutorial's 5, while its sibling at x -700 stays at 0.
    auto& lift = s.roll.node().Add<Canvas>();
    lift.overrideSorting = true;
    lift.sortingOrder = 6;
    EXPECT_TRUE(s.model.Click({700, -400}));
    EXPECT_FALSE(s.model.Click({-700, -400}));  // the rest stays under the mask
    EXPECT_EQ(s.rolls, 1);
    EXPECT_EQ(s.maps, 0);

    lift.sortingOrder = 4;  // lifted, but not above the mask
    EXPECT_FALSE(s.model.Click({700, -400}));

    // Without raycastTarget the mask is still in the tree but lets taps through to the stage.
    s.mask.Get<Image>()->raycastTarget = false;
    EXPECT_TRUE(s.model.Click({-700, -400}));
    s.tutorial.Destroy();
    // The roll button still carries a Canvas of its own here, yet the list holds just the
    // top-level one.
    EXPECT_EQ(s.model.Canvases(), std::vector<Node*>{&s.stage});
    Node& popup = s.model.CreateCanvas("Popup", 9);
    s.stage.AddChild(popup.shared_from_this());  // now part of the stage layer only
    EXPECT_EQ(s.model.Canvases(), std::vector<Node*>{&s.stage});
    EXPECT_TRUE(s.model.Click({700, -400}));
    // Two of the taps on this button got through, the one at order 6 and this one; the blocked
    // taps added nothing.
    EXPECT_EQ(s.rolls, 2);
}

// What a real-input test may click: only what a finger at the button's centre would press.
TEST(UIModel, PressableButtonsAreTheOnesATapAtTheirCentreReaches) {
    MaskedScreen s;
    s.mask.SetActive(false);
    s.roll.node().CreateChild("Label").Add<Text>().text = "擲骰子";
    Button& faded = AddButton(s.stage, "Faded", {0, 0}, {100, 100});
    faded.node().Add<CanvasGroup>().alpha = 0;
    AddButton(s.stage, "Locked", {0, 300}, {100, 100}).interactable = false;
    AddButton(s.stage, "Outside", {1000, 0}, {100, 100});
    // A picture over its centre hides a button even where its edge still shows.
    AddButton(s.stage, "Under", {-300, 0}, {200, 100});
    AddBox(s.stage, "Cover", {-300, 0}, {50, 50});
    auto names = [&s] {
        std::vector<std::string> out;
        for (const PressableButton& b : PressableButtons(s.model))
            out.push_back(b.path + "|" + b.label);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Stage/RollBtn|擲骰子", "Stage/MapBtn|"}));
    EXPECT_EQ(PressableButtons(s.model)[0].centre, (Vector2{700, -400}));
    // Under the tutorial's mask only the raised button is left.
    s.mask.SetActive(true);
    auto& lift = s.roll.node().Add<Canvas>();
    lift.overrideSorting = true;
    lift.sortingOrder = 6;
    EXPECT_EQ(names(), std::vector<std::string>{"Stage/RollBtn|擲骰子"});
}

TEST(UIModel, LaterChildrenAreOnTopAndTapsBubbleToTheButton) {
    UIModel model;
    Node& canvas = model.CreateCanvas("Stage");
    Button& under = AddButton(canvas, "Under", {0, 0}, {400, 400});
    Button& over = AddButton(canvas, "Over", {100, 0}, {200, 200});
    Node& label = over.node().CreateChild("Label");
    label.SetSize({200, 200});
    label.Add<Text>().raycastTarget = true;

    // At x 150 both buttons overlap: Under spans -200 to 200 and Over spans 0 to 200. The label is
    // the topmost node, and the search for a button climbs from it to its parent.
    EXPECT_EQ(model.HitTest({150, 0}).node, &label);
    EXPECT_EQ(model.HitTest({150, 0}).button, &over);
    EXPECT_EQ(model.HitTest({-150, 0}).button, &under);
    EXPECT_EQ(model.HitTest({300, 0}).node, nullptr);

    // Index 0 makes Over the first child, so Under is now drawn later and covers it.
    over.node().SetSiblingIndex(0);
    EXPECT_EQ(model.HitTest({150, 0}).button, &under);
    under.node().SetActive(false);
    EXPECT_EQ(model.HitTest({150, 0}).button, &over);

    // A button that cannot be pressed still swallows the tap.
    over.interactable = false;
    EXPECT_EQ(model.HitTest({150, 0}).button, &over);
    EXPECT_FALSE(model.Click({150, 0}));
}

TEST(UIModel, HitTestFollowsRotationScaleAndPassThroughGroups) {
    UIModel model;
    Node& canvas = model.CreateCanvas("Stage");
    Node& group = canvas.CreateChild("Group");
    group.SetPosition({500, 0});
    group.SetScale({2, 2});
    Button& bar = AddButton(group, "Bar", {50, 0}, {100, 20});  // centre at x 600, 200 x 40
    bar.node().SetRotation(90);                                 // now 40 wide, 200 high

    EXPECT_EQ(model.HitTest({600, 90}).button, &bar);
    EXPECT_EQ(model.HitTest({600, -90}).button, &bar);
    // x 680 lies inside the unrotated bar, 500 to 700, but outside the rotated one, 580 to 620, so
    // this fails if rotation is ignored.
    EXPECT_EQ(model.HitTest({680, 0}).button, nullptr);
    // On a 1920 x 1080 screen, 1560 - 960 gives x 600, and 450 is 90 from the middle row, inside
    // the bar's half height of 100.
    EXPECT_EQ(model.HitTest(UIModel::FromTopLeft({1560, 450})).button, &bar);

    group.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(model.HitTest({600, 90}).node, nullptr);
    group.SetScale({0, 0});  // a squashed node is never hit, and does not break the test
    // Raycasts are switched back on so that the zero scale alone explains the miss.
    group.Get<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(model.HitTest({600, 90}).node, nullptr);
}

TEST(UIModel, DrawOrderSortsLayersAndMultipliesGroupAlpha) {
    UIModel model;
    Node& top = model.CreateCanvas("Top", 2);
    Node& bottom = model.CreateCanvas("Bottom", 1);
    Node& faded = bottom.CreateChild("Faded");
    faded.Add<CanvasGroup>().alpha = 0.5f;
    Node& inner = faded.CreateChild("Inner");
    inner.Add<CanvasGroup>().alpha = 0.5f;
    Node& raised = inner.CreateChild("Raised");
    raised.Add<Canvas>().overrideSorting = true;
    raised.Get<Canvas>()->sortingOrder = 3;
    bottom.CreateChild("Hidden").SetActive(false);

    std::vector<Node*> nodes;
    for (const DrawItem& item : model.DrawOrder())
        nodes.push_back(item.node);
    // Canvas orders 1, 2 and 3 decide the sequence, not creation order, since Top was made first.
    // Raised leaves its parent's place and comes last; the inactive node is absent.
    EXPECT_EQ(nodes, (std::vector<Node*>{&bottom, &faded, &inner, &top, &raised}));
    // Raised still takes the alpha of both groups above it, 0.5 * 0.5, although its canvas sorts
    // separately.
    EXPECT_FLOAT_EQ(model.DrawOrder().back().alpha, 0.25f);
}

TEST(UIModel, AClippingNodeKeepsTheTapsOfWhatLiesOutsideItFromItsChildren) {
    UIModel model;
    Node& screen = model.CreateCanvas("Screen");
    Node& strip = AddBox(screen, "Strip", {0, 0}, {400, 100});
    strip.SetMasksChildren(true);
    int presses = 0;
    AddButton(strip, "Wide", {0, 0}, {1000, 80}).onClick.Add([&] { ++presses; });
    EXPECT_TRUE(model.Click({150, 0}));
    EXPECT_FALSE(model.Click({350, 0}));  // on the button, outside the strip
    EXPECT_EQ(presses, 1);
    for (const DrawItem& item : model.DrawOrder())
        EXPECT_EQ(item.mask, item.node->name() == "Wide" ? &strip : nullptr) << item.node->name();
}

TEST(UIModel, ADragGoesToTheNewestTargetUnderItsStartUntilItEnds) {
    UIModel model;
    Node& screen = model.CreateCanvas("Screen");
    Node& map = AddBox(screen, "Map", {0, 0}, {UIModel::kWidth, UIModel::kHeight});
    Node& list = AddBox(screen, "List", {300, 0}, {400, 400});
    std::vector<std::string> seen;
    auto target = [&](Node& area, std::string name) {
        return model.AddDragTarget(
            {area.Ref(),
             [&seen, name](Vector2 d) { seen.push_back(name + std::to_string(int(d.y))); },
             [&seen, name](bool on) { seen.push_back(name + (on ? "+" : "-")); }});
    };
    target(map, "map");
    const int inner = target(list, "list");
    model.Drag({300, 0}, {0, 10});
    model.Drag({-700, 0}, {0, 20});  // the drag stays with the list as the finger leaves it
    model.EndDrag();
    model.Drag({-700, 0}, {0, 30});
    model.EndDrag();
    list.SetActive(false);
    model.Drag({300, 0}, {0, 40});  // a hidden list is not dragged
    model.EndDrag();
    model.RemoveDragTarget(inner);
    list.SetActive(true);
    model.Drag({300, 0}, {0, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"list+", "list10", "list20", "list-", "map+", "map30",
                                              "map-", "map+", "map40", "map-", "map+", "map50"}));
}

TEST(UIModel, AWheelMovesTheNewestTargetUnderItWithoutADrag) {
    UIModel model;
    Node& screen = model.CreateCanvas("Screen");
    Node& list = AddBox(screen, "List", {300, 0}, {400, 400});
    std::vector<float> moved;
    int drags = 0;
    model.AddDragTarget(
        {list.Ref(), [&](Vector2 d) { moved.push_back(d.y); }, [&](bool) { ++drags; }});
    EXPECT_TRUE(model.Wheel({300, 0}, {0, -60}));
    EXPECT_FALSE(model.Wheel({-700, 0}, {0, -60}));  // nothing there: the board may take it
    model.Drag({300, 0}, {0, 5});
    EXPECT_FALSE(model.Wheel({300, 0}, {0, -60}));  // the finger's drag goes first
    model.EndDrag();
    EXPECT_EQ(moved, (std::vector<float>{-60, 5}));
    EXPECT_EQ(drags, 2);
}

}  // namespace
}  // namespace vb::ui

namespace vb::ui {
namespace {

TEST(UIModel, AButtonHeldDownShowsPressedOnlyWhileItCanStillBePressed) {
    MaskedScreen s;
    s.mask.Get<Image>()->raycastTarget = false;
    Node& icon = s.roll.node().CreateChild("Icon");  // a tap on a button's picture holds it
    icon.SetSize({80, 80});
    icon.Add<Image>();
    s.model.PointerDown({700, -400});
    EXPECT_EQ(s.model.Pressed(), &s.roll.node());
    s.roll.interactable = false;
    EXPECT_EQ(s.model.Pressed(), nullptr);
    s.roll.interactable = true;
    s.model.Release();
    EXPECT_EQ(s.model.Pressed(), nullptr);

    s.map.enabled = false;  // a switched-off button swallows the tap but is not held
    s.model.PointerDown({-700, -400});
    EXPECT_EQ(s.model.Pressed(), nullptr);
    s.mask.Get<Image>()->raycastTarget = true;
    s.model.PointerDown({700, -400});  // under the tutorial's mask
    EXPECT_EQ(s.model.Pressed(), nullptr);
    s.mask.Get<Image>()->raycastTarget = false;
    s.model.PointerDown({700, -400});
    s.roll.node().Destroy();
    EXPECT_EQ(s.model.Pressed(), nullptr);
}

}  // namespace
}  // namespace vb::ui
