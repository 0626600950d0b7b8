/*
 * Draws small UI trees into a software surface and reads single pixels back at canvas points to
 * see where things landed and in what colour. Most tests build nodes in the fixture's model, call
 * Draw, sample, then change the model and draw again. Others compare the renderer's separate frame
 * parts with a whole drawing, or count how many texts the cache has rendered and still holds.
 */
#include "frontend/UIRenderer.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/ui/UIModel.h"
#include "tests/frontend/SoftwareTarget.h"

namespace {

using vb::Vector2;
using vb::test::SoftwareTarget;
namespace ui = vb::ui;

// The position is the box's centre measured from its parent's centre, y up: {-400, 200} with size
// {200, 100} spans x -500 to -300 and y 150 to 250.
ui::Node& Box(ui::Node& parent, const char* name, Vector2 pos, Vector2 size, ui::Color color) {
    ui::Node& n = parent.CreateChild(name);
    n.SetPosition(pos);
    n.SetSize(size);
    n.Add<ui::Image>().color = color;
    return n;
}

// A 960 x 600 target: the canvas at half size with bars of 30 pixels above and below.
class UIRendererTest : public testing::Test {
  protected:
    void Draw() {
        // Without this, pixels of an earlier Draw would show wherever the new one paints nothing.
        target.Clear();
        target.ui->Draw(model, target.letterbox);
    }
    SoftwareTarget target{960, 600};
    ui::UIModel model;
};

TEST_F(UIRendererTest, RectsLandWhereTheCanvasPutsThemWithRotationScaleAndTheBarsStayBlack) {
    ui::Node& root = model.CreateCanvas("Root");
    Box(root, "Red", {-400, 200}, {200, 100}, {1, 0, 0, 1});
    ui::Node& bar = Box(root, "Turned", {300, 0}, {300, 40}, {0, 1, 0, 1});
    // Turned, it spans x 280 to 320 and y -150 to 150, so (300, 120) is inside and (420, 0),
    // inside before the turn, is not.
    bar.SetRotation(90);  // now tall and thin
    ui::Node& big = Box(root, "Scaled", {0, -300}, {50, 50}, {0, 0, 1, 1});
    // Only x grows: 200 wide but still 50 high, so (90, -300) is inside and (0, -350) is not.
    big.SetScale({4, 1});
    // Made last but moved to index 0, so it lies beneath the others. Its 0.2 grey reads as 51.
    Box(root, "Full", {0, 0}, {1920, 1080}, {0.2f, 0.2f, 0.2f, 1}).SetSiblingIndex(0);
    Draw();
    EXPECT_EQ(SoftwareTarget::Red(target.At({-400, 200})), 255);
    EXPECT_EQ(SoftwareTarget::Red(target.At({-400, 270})), 51);  // above it: the full rect
    EXPECT_EQ(SoftwareTarget::Green(target.At({300, 120})), 255);
    EXPECT_NE(SoftwareTarget::Green(target.At({420, 0})), 255);
    EXPECT_EQ(SoftwareTarget::Blue(target.At({90, -300})), 255);
    EXPECT_NE(SoftwareTarget::Blue(target.At({0, -350})), 255);
    // Bars: 600 - 540 leaves 30 pixels above and below the canvas.
    EXPECT_EQ(static_cast<const Uint32*>(target.surface->pixels)[10 * 960 + 480] & 0xFFFFFF, 0u);
}

TEST_F(UIRendererTest, AButtonHeldDownSinksAndDarkensAndOneOutOfUseIsGreyed) {
    ui::Node& root = model.CreateCanvas("Root");
    ui::Node& held = Box(root, "Held", {-400, 0}, {400, 200}, {1, 1, 1, 1});
    held.Add<ui::Button>();
    Box(held, "Label", {0, 0}, {100, 50}, {0, 0, 1, 1});
    ui::Node& off = Box(root, "Off", {400, 0}, {400, 200}, {1, 1, 1, 1});
    ui::Button& offButton = off.Add<ui::Button>();
    offButton.interactable = false;
    Draw();
    // The button's top edge is at 100, so 97 is just inside it at rest and falls outside once it
    // shrinks.
    EXPECT_EQ(SoftwareTarget::Red(target.At({-400, 97})), 255);
    EXPECT_LT(SoftwareTarget::Red(target.At({400, 0})), 160);

    // The point is over the label, and the press still holds the button that is its parent.
    model.PointerDown({-400, 0});
    Draw();
    // Above the label, which ends at 25, so this reads the button's own colour.
    EXPECT_LT(SoftwareTarget::Red(target.At({-400, 60})), 230);  // darker
    EXPECT_EQ(SoftwareTarget::Red(target.At({-400, 97})), 0);    // its edge came in
    EXPECT_NE(SoftwareTarget::Blue(target.At({-400, 0})), 0);    // and its label with it
    // Without the release the held button would still be dark and small in the last checks.
    model.Release();
    offButton.greysOut = false;  // an open tab: out of use, not greyed
    Draw();
    EXPECT_EQ(SoftwareTarget::Red(target.At({-400, 97})), 255);
    EXPECT_EQ(SoftwareTarget::Red(target.At({400, 0})), 255);
}

TEST_F(UIRendererTest, LaterCanvasesOfHigherOrderCoverEarlierOnesAndGroupsFade) {
    // Made first but with the higher order, so drawing in order of creation would put red over
    // green.
    ui::Node& top = model.CreateCanvas("Top", 5);
    Box(top, "Green", {0, 0}, {200, 200}, {0, 1, 0, 1});
    ui::Node& bottom = model.CreateCanvas("Bottom", 0);
    Box(bottom, "Red", {0, 0}, {400, 400}, {1, 0, 0, 1});
    ui::Node& faded = model.CreateCanvas("Faded", 9);
    faded.Add<ui::CanvasGroup>().alpha = 0.5f;
    Box(faded, "White", {300, 0}, {100, 100}, {1, 1, 1, 1});
    Draw();
    EXPECT_EQ(SoftwareTarget::Green(target.At({0, 0})), 255);
    EXPECT_EQ(SoftwareTarget::Red(target.At({0, 0})), 0);
    // Inside the red square, which reaches 200, but outside the green one, which ends at 100.
    EXPECT_EQ(SoftwareTarget::Red(target.At({150, 150})), 255);
    // Half-white over black.
    EXPECT_NEAR(SoftwareTarget::Blue(target.At({300, 0})), 128, 2);
}

TEST_F(UIRendererTest, VeilsOverOneAnotherAreOneBlendThatLooksAsIfDrawnOneByOne) {
    ui::Node& root = model.CreateCanvas("Root");
    Box(root, "Red", {0, 0}, {400, 400}, {1, 0, 0, 1});
    Box(root, "Dark", {0, 0}, {1920, 1080}, {0, 0, 0, 0.5f});
    root.CreateChild("Empty");  // draws nothing, between the two veils
    Box(root, "Light", {0, 0}, {1920, 1080}, {1, 1, 1, 0.3f});
    Draw();
    const Uint32 oneByOne = target.At({0, 0});
    std::vector<vb::FramePart> parts;
    target.ui->AddParts(model, target.letterbox, parts);
    // The two veils become one of alpha 1 - 0.5 * 0.7 = 0.65. Over red, either way gives 0.65 red
    // and 0.3 green.
    EXPECT_EQ(parts.size(), 2u) << "the red square and one veil";
    target.Clear();
    for (const vb::FramePart& part : parts)
        part.draw();
    const Uint32 once = target.At({0, 0});
    // The tolerance allows for rounding to 8 bits at each blend.
    EXPECT_NEAR(SoftwareTarget::Red(once), SoftwareTarget::Red(oneByOne), 2);
    EXPECT_NEAR(SoftwareTarget::Green(once), SoftwareTarget::Green(oneByOne), 2);
}

TEST_F(UIRendererTest, FillAmountDrawsFromTheLeft) {
    ui::Node& root = model.CreateCanvas("Root");
    // A quarter of 400 is 100, so the bar is filled from -200 to -100 only.
    Box(root, "Bar", {0, 0}, {400, 50}, {1, 1, 0, 1}).Get<ui::Image>()->fillAmount = 0.25f;
    Draw();
    EXPECT_EQ(SoftwareTarget::Red(target.At({-150, 0})), 255);
    EXPECT_EQ(SoftwareTarget::Red(target.At({50, 0})), 0);
}

TEST_F(UIRendererTest, AMissingPictureIsANamedShapeSaidOnceAndTextIsRenderedOnlyOnce) {
    vb::LogCapture log;
    ui::Node& root = model.CreateCanvas("Root");
    ui::Node& icon = Box(root, "Icon", {0, 0}, {400, 200}, {1, 1, 1, 1});
    icon.Get<ui::Image>()->sprite = "Sprites/UI/NoSuchPicture";
    ui::Node& label = root.CreateChild("Label");
    label.SetPosition({0, 300});
    label.SetSize({600, 100});
    label.Add<ui::Text>().text = "選票銀行";
    Draw();
    // Drawn a second time so that the counts below show the message and the texts are not made
    // anew each frame.
    Draw();
    EXPECT_EQ(log.Count("Picture Sprites/UI/NoSuchPicture is missing; drawn as a shape"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_NE(target.At({-190, 0}) & 0xFFFFFF, 0u);  // the shape fills the rect
    // The stand-in's name and the label: two texts made, however often drawn.
    EXPECT_EQ(target.texts->renders(), 2u);
    // The end of a frame must not drop texts that were just drawn.
    target.texts->EndFrame();
    Draw();
    EXPECT_EQ(target.texts->renders(), 2u);
    // A sharp text at the shown size: some of the label's pixels are the text's full white.
    bool white = false;
    // Where the strokes fall depends on the font, so the label's middle is searched. A point is
    // half a pixel here, so no pixel is skipped.
    for (float x = -120; x <= 120 && !white; x += 1)
        for (float y = 280; y <= 320 && !white; y += 1)
            white = (target.At({x, y}) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_TRUE(white);
}

TEST(TextCache, DropsTexturesNotDrawnForAWhile) {
    SoftwareTarget target(320, 180);
    target.texts->Get("甲", 20, false, 0, ui::TextAlign::Center);
    // One frame more than the cache keeps: the first text is never asked for again and goes, while
    // the one asked for in each frame stays.
    for (std::uint64_t i = 0; i <= vb::TextCache::kKeepFrames; ++i) {
        target.texts->Get("乙", 20, false, 0, ui::TextAlign::Center);
        target.texts->EndFrame();
    }
    EXPECT_EQ(target.texts->size(), 1u);
    EXPECT_TRUE(target.texts->Get("乙", 20, false, 0, ui::TextAlign::Center).texture);
    EXPECT_FALSE(target.texts->Get("", 20, false, 0, ui::TextAlign::Center).texture);
}

}  // namespace
