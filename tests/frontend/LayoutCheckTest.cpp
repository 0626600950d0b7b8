/*
 * Builds small UI trees in memory, runs the layout checker over them and compares its findings
 * with the expected ones as "rule path" strings. The tests hang their nodes under the fixture's
 * one canvas root, then ask for the model check, which looks at places and sizes, or the contrast
 * check, which sets text colours against given pixels. The checker works through the fixture's own
 * renderer, so a text scale set there also changes what it finds.
 */
#include "frontend/LayoutCheck.h"
#include "frontend/UIRenderer.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/frontend/SoftwareTarget.h"

namespace {

using vb::LayoutCheck;
using vb::LayoutProblem;
using vb::Vector2;
using vb::test::SoftwareTarget;
namespace ui = vb::ui;

ui::Node& Box(ui::Node& parent, const char* name, Vector2 pos, Vector2 size, ui::Color color) {
    ui::Node& n = parent.CreateChild(name);
    n.SetPosition(pos);
    n.SetSize(size);
    n.Add<ui::Image>().color = color;
    return n;
}

ui::Node& Label(ui::Node& parent, const char* name, const char* words, Vector2 size,
                ui::Color color, float fontSize = 32) {
    ui::Node& n = parent.CreateChild(name);
    n.SetSize(size);
    ui::Text& text = n.Add<ui::Text>();
    text.text = words;
    text.color = color;
    text.fontSize = fontSize;
    return n;
}

ui::Node& Press(ui::Node& parent, const char* name, Vector2 pos) {
    ui::Node& n = Box(parent, name, pos, {200, 80}, {0.2f, 0.3f, 0.6f, 1});
    n.Add<ui::Button>();
    return n;
}

// Keeps the checker's order. The tests compare whole lists, so an extra finding or a changed order
// fails them too.
std::vector<std::string> Rules(const std::vector<LayoutProblem>& problems) {
    std::vector<std::string> rules;
    for (const auto& p : problems)
        rules.push_back(p.rule + " " + p.path);
    return rules;
}

// The canvas drawn to its own size: canvas points are pixels.
class LayoutCheckTest : public testing::Test {
  protected:
    std::vector<std::string> Check() { return Rules(check.CheckModel(model)); }
    // Each text against a frame of one flat colour behind it.
    std::vector<std::string> Contrast(std::uint32_t behind) {
        vb::FramePixels frame{1920, 1080, std::vector<std::uint32_t>(1920 * 1080, behind)};
        return Rules(check.CheckContrast(model, frame));
    }

    // Declaration order matters from here on: the checker is built from the target's parts, and
    // root refers into the model, so each must come after what it uses.
    vb::LogCapture quiet;
    SoftwareTarget target{1920, 1080};
    ui::UIModel model;
    LayoutCheck check{*target.ui, *target.sprites, target.letterbox};
    ui::Node& root = model.CreateCanvas("Root");
};

TEST_F(LayoutCheckTest, AScreenThatIsRightHasNoProblem) {
    Box(root, "Backdrop", {0, 0}, {2200, 1300}, {0.9f, 0.9f, 0.9f, 1});  // bleeds on purpose
    // A tap anywhere around the card closes it: the card lies over it on purpose.
    Box(root, "Mask", {0, 0}, {1920, 1080}, {0, 0, 0, 0.3f}).Add<ui::Button>();
    ui::Node& panel = Box(root, "Panel", {0, 0}, {800, 500}, {1, 1, 1, 1});
    Label(panel, "Title", "選區核心", {600, 60}, {0.1f, 0.1f, 0.1f, 1}, 56);
    Label(Press(panel, "OK", {0, -150}), "Label", "確定", {200, 80}, {1, 1, 1, 1});
    EXPECT_EQ(Check(), std::vector<std::string>{});
    // The flat white frame replaces the button's blue, so the white label has a ratio of 1:1 and
    // is reported, while the near-black title passes.
    EXPECT_EQ(Contrast(0xFFFFFF), std::vector<std::string>{"contrast Root/Panel/OK/Label"});
}

TEST_F(LayoutCheckTest, FindsEachKindOfFaultWithTheElementsPath) {
    // Eleven full-width characters at size 32 need about 350 points; the box is 120 wide and too
    // low for a second line.
    Label(root, "Long", "這一行字太長了放不進去", {120, 40}, {0, 0, 0, 1});
    // Centred at 900 and 300 wide, it ends at 1050, past the canvas edge at 960.
    Box(root, "Edge", {900, 0}, {300, 100}, {1, 0, 0, 1});
    root.CreateChild("Gone").Add<ui::Image>().sprite = "Sprites/UI/NoSuchPicture";
    root.Find("Gone")->SetSize({100, 100});
    Press(root, "Hidden", {-500, -300});
    // A later sibling lies on top, so this covers the button's centre.
    Box(root, "Sticker", {-500, -300}, {50, 50}, {0, 1, 0, 1});
    Press(root, "Stolen", {500, -300});
    // Fully transparent and small, yet over the button's centre it still counts as covering.
    ui::Node& thief = Box(root, "Thief", {500, -300}, {20, 20}, {0, 0, 0, 0});
    EXPECT_EQ(Check(), (std::vector<std::string>{"text-fit Root/Long", "off-canvas Root/Edge",
                                                 "stand-in Root/Gone", "covered Root/Hidden",
                                                 "covered Root/Stolen"}));
    // A full-screen layer above a button is a modal one: the button waits behind it.
    thief.Destroy();
    root.Find("Sticker")->Destroy();
    Box(root, "Dim", {0, 0}, {1920, 1080}, {0, 0, 0, 0.5f});
    EXPECT_EQ(Check(), (std::vector<std::string>{"text-fit Root/Long", "off-canvas Root/Edge",
                                                 "stand-in Root/Gone"}));
}

TEST_F(LayoutCheckTest, ContrastNeedsFourAndAHalfToOneAndThreeForLargeText) {
    const ui::Color grey{0.47f, 0.47f, 0.47f, 1};  // #787878: 4.4:1 on white
    Label(root, "Small", "小字", {200, 60}, grey, 20).SetPosition({-300, 0});
    Label(root, "Large", "大字", {200, 60}, grey, 40).SetPosition({300, 0});
    // Both texts share one colour, and only their size differs: 4.4 misses 4.5 but clears 3.
    EXPECT_EQ(Contrast(0xFFFFFF), std::vector<std::string>{"contrast Root/Small"});
    EXPECT_NEAR(LayoutCheck::ContrastRatio(0x000000, 0xFFFFFF), 21, 1e-9);
    EXPECT_NEAR(LayoutCheck::ContrastRatio(0x777777, 0xFFFFFF), 4.48, 0.01);
}

// The larger-text choice grows a text as far as its box holds it, never past it.
TEST_F(LayoutCheckTest, LargerTextGrowsWhereItsBoxHasRoomAndStaysInsideItsBox) {
    // Four characters at size 40 need about 160 points. Roomy has far more, Tight's 180 allows
    // about 45, and Full's 160 allows no growth.
    Label(root, "Roomy", "選區核心", {600, 100}, {0, 0, 0, 1}, 40).SetPosition({0, 200});
    Label(root, "Tight", "選區核心", {180, 60}, {0, 0, 0, 1}, 40).SetPosition({0, 0});
    Label(root, "Full", "選區核心", {160, 44}, {0, 0, 0, 1}, 40).SetPosition({0, -200});
    auto size = [&](const char* name) {
        const ui::Node& node = *root.Find(name);
        return target.ui->PlaceText(node, 1)->pixelSize;
    };
    // All three labels ask for size 40, so Tight's size now is the base for every comparison
    // below.
    const int before = size("Tight");
    target.ui->SetTextScale(vb::UIRenderer::kLargeText);
    EXPECT_EQ(Check(), std::vector<std::string>{});
    EXPECT_NEAR(size("Roomy"), before * vb::UIRenderer::kLargeText, 1);
    EXPECT_GT(size("Tight"), before);
    // More than a pixel short of full growth, so that rounding alone cannot pass for the box's
    // limit.
    EXPECT_LT(size("Tight"), before * vb::UIRenderer::kLargeText - 1);
    EXPECT_EQ(size("Full"), before);
}

}  // namespace
