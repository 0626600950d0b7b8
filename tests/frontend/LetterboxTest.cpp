/*
 * Checks the maths that fits a 1920 x 1080 canvas, with its origin at the centre and y up, into
 * windows of other shapes. A table of shapes pins down the scale and the bars, later tests take
 * points from the window to the canvas and back, and the last one sends a click through the
 * letterbox into a UI model. No real window is opened.
 */
#include "frontend/Letterbox.h"

#include "platform/ui/UIModel.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using vb::Letterbox;
using vb::Vector2;

struct FitCase {
    const char* name;
    // Window size in points and drawable size in pixels. They differ in the hidpi case alone, 800
    // x 450 against 1600 x 900.
    Vector2 window, pixels;
    float scale;
    // Left and top bar in pixels. For "tall" the scale is 1080 / 1920 = 0.5625, the canvas is
    // 607.5 high, and (1080 - 607.5) / 2 = 236.25.
    Vector2 offset;
};

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, ScalesUniformlyAndCentres) {
    const FitCase& c = GetParam();
    const Letterbox lb(c.window, c.pixels);
    EXPECT_FLOAT_EQ(lb.scale(), c.scale);
    EXPECT_FLOAT_EQ(lb.offset().x, c.offset.x);
    EXPECT_FLOAT_EQ(lb.offset().y, c.offset.y);
    // The canvas corners land on the letterboxed rect's corners.
    const Vector2 tl = lb.ToPixels({-960, 540});
    const Vector2 br = lb.ToPixels({960, -540});
    EXPECT_FLOAT_EQ(tl.x, c.offset.x);
    EXPECT_FLOAT_EQ(tl.y, c.offset.y);
    EXPECT_FLOAT_EQ(br.x, c.pixels.x - c.offset.x);
    EXPECT_FLOAT_EQ(br.y, c.pixels.y - c.offset.y);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    testing::Values(FitCase{"exact", {1920, 1080}, {1920, 1080}, 1, {0, 0}},
                    FitCase{"smaller16x9", {1280, 720}, {1280, 720}, 2.0f / 3, {0, 0}},
                    FitCase{"wide", {2560, 1080}, {2560, 1080}, 1, {320, 0}},
                    FitCase{"tall", {1080, 1080}, {1080, 1080}, 0.5625f, {0, 236.25f}},
                    FitCase{"hidpi", {800, 450}, {1600, 900}, 1600.0f / 1920, {0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(Letterbox, WindowPointsMapBackToCanvasPointsOnEveryShape) {
    for (const Letterbox& lb :
         {Letterbox({2560, 1080}, {2560, 1080}), Letterbox({800, 600}, {800, 600}),
          Letterbox({800, 450}, {1600, 900})}) {
        for (const Vector2 canvas : {Vector2{0, 0}, Vector2{-960, 540}, Vector2{400, -300}}) {
            const Vector2 pixel = lb.ToPixels(canvas);
            // Window points are pixels divided by the HiDPI ratio.
            const float ratio =
                lb.pixelSize().x / (lb.pixelSize().x == 1600 ? 800.0f : lb.pixelSize().x);
            // The ratio is 2 for the 1600-pixel letterbox and 1 for the other two, where points
            // and pixels are the same.
            const Vector2 back = lb.WindowToCanvas({pixel.x / ratio, pixel.y / ratio});
            EXPECT_NEAR(back.x, canvas.x, 1e-3);
            EXPECT_NEAR(back.y, canvas.y, 1e-3);
        }
    }
}

TEST(Letterbox, BarsAreOffTheCanvasAndTouchesUseTheWholeWindow) {
    const Letterbox lb({2560, 1080}, {2560, 1080});
    // The left bar is 320 pixels wide.
    EXPECT_FALSE(Letterbox::OnCanvas(lb.WindowToCanvas({100, 540})));
    // Ten pixels past the bar, so canvas x is -950, just inside the left edge at -960.
    EXPECT_TRUE(Letterbox::OnCanvas(lb.WindowToCanvas({330, 540})));
    const Vector2 centre = lb.NormalizedToCanvas({0.5f, 0.5f});
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    const Vector2 top = lb.NormalizedToCanvas({0.5f, 0});
    EXPECT_NEAR(top.y, 540, 1e-3);
}

TEST(Letterbox, AMinimisedWindowKeepsTheMapsFinite) {
    // With no size a plain fit would have scale 0, which the way back to the canvas could not undo
    // without infinities or NaN.
    const Letterbox lb({0, 0}, {0, 0});
    EXPECT_GT(lb.scale(), 0);
    const Vector2 p = lb.WindowToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace

namespace {

// The whole way of a click: a window pixel on a wide window to the button under it.
TEST(Letterbox, AWindowClickPressesTheButtonDrawnUnderIt) {
    vb::ui::UIModel model;
    vb::ui::Node& root = model.CreateCanvas("Root");
    vb::ui::Node& button = root.CreateChild("Button");
    button.SetPosition({600, -300});  // right of centre, below it
    button.SetSize({100, 100});
    button.Add<vb::ui::Image>();
    int presses = 0;
    button.Add<vb::ui::Button>().onClick.Add([&] { ++presses; });
    // 2560 x 1080 points on a 2x screen: the canvas sits between bars of 320 points.
    const Letterbox lb({2560, 1080}, {5120, 2160});
    // Bar, half the canvas, then the button's offset. Window y runs down, so (1880, 840) is canvas
    // (600, -300).
    const Vector2 window{320 + 960 + 600, 540 + 300};
    EXPECT_TRUE(model.Click(lb.WindowToCanvas(window)));
    // The button spans canvas x 550 to 650; 60 further right is 660, a miss that must not raise
    // the count.
    EXPECT_FALSE(model.Click(lb.WindowToCanvas({window.x + 60, window.y})));
    EXPECT_EQ(presses, 1);
}

}  // namespace
