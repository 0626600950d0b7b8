/*
 * Reduces drawn elements to upright boxes in canvas points and compares them with the canvas
 * edges, what is drawn above them and the pixels behind them. CheckModel walks one draw order and
 * passes its items to the text, canvas and button checks, which append to one list. CheckContrast
 * takes a draw order of its own and samples a frame the caller drew without text. Both use
 * FrontModal to pass over what a full-screen picture hides, CheckModel for its button check alone.
 * The model must still stand as it was drawn, since boxes are worked out afresh from its nodes.
 */
#include "frontend/LayoutCheck.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "frontend/SpriteCache.h"
#include "frontend/TextCache.h"
#include "frontend/UIRenderer.h"

namespace vb {

namespace {

constexpr float kHalfWidth = ui::UIModel::kWidth / 2;
constexpr float kHalfHeight = ui::UIModel::kHeight / 2;
// Rounding of glyph boxes and of placements: a pixel either way is not a fault.
constexpr float kSlack = 1.5f;

struct Box {
    float x0, y0, x1, y1;

    bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// The canvas box of a node's local rect [min, max].
Box CanvasBox(const ui::Node& node, Vector2 min, Vector2 max) {
    const ui::Affine2D m = node.WorldTransform();
    // All four corners are mapped because a turned node's extremes can come from any of them: a
    // 100x100 rect turned by 45 degrees gets a box about 141 wide.
    const std::array<Vector2, 4> corners{m.Apply(min), m.Apply({max.x, min.y}), m.Apply(max),
                                         m.Apply({min.x, max.y})};
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector2 c : corners) {
        box = {std::min(box.x0, c.x), std::min(box.y0, c.y), std::max(box.x1, c.x),
               std::max(box.y1, c.y)};
    }
    return box;
}

Box NodeBox(const ui::Node& node) {
    // A node's local origin is the middle of its rect, which is also why CheckButton maps {0, 0}
    // to find a button's centre.
    const Vector2 half{node.size().x / 2, node.size().y / 2};
    return CanvasBox(node, {-half.x, -half.y}, half);
}

// Each edge may fall short by kSlack, so on the 1920 wide canvas a box from -958.5 to 958.5 still
// counts as covering its width.
bool CoversCanvas(const Box& b) {
    return b.x0 <= -kHalfWidth + kSlack && b.x1 >= kHalfWidth - kSlack &&
           b.y0 <= -kHalfHeight + kSlack && b.y1 >= kHalfHeight - kSlack;
}

// A picture or plain rect that shows.
bool ShowsImage(const ui::DrawItem& item) {
    const ui::Image* image = item.node->Get<ui::Image>();
    // The item's alpha and the colour's multiply, so 0.1 with 0.05 gives 0.005 and counts as not
    // showing.
    return image && image->enabled && item.alpha * image->color.a > 0.01f &&
           image->fillAmount > 0 && item.node->size().x > 0 && item.node->size().y > 0;
}

bool ShowsText(const ui::DrawItem& item) {
    const ui::Text* text = item.node->Get<ui::Text>();
    return text && text->enabled && !text->text.empty() && item.alpha * text->color.a > 0.01f;
}

// A node counts as within itself, and a null node is within nothing.
bool IsWithin(const ui::Node* node, const ui::Node* ancestor) {
    for (; node != nullptr; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

// sRGB relative luminance of 0xRRGGBB.
double Luminance(std::uint32_t rgb) {
    auto channel = [](std::uint32_t v) {
        // Only the low byte is read, so callers can shift a channel down without masking off the
        // ones above it.
        const double c = static_cast<double>(v & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

// fg at alpha over bg, 0xRRGGBB.
std::uint32_t Over(ui::Color fg, float alpha, std::uint32_t bg) {
    auto mix = [alpha](float f, std::uint32_t b) {
        // White at alpha 0.5 over black gives 127.5, which rounds to 128 (0x80). The clamp below
        // keeps a result within its byte, so it cannot spill into the next channel when shifted.
        const float v = alpha * f * 255.0f + (1 - alpha) * static_cast<float>(b & 0xFF);
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return mix(fg.r, bg >> 16) << 16 | mix(fg.g, bg >> 8) << 8 | mix(fg.b, bg);
}

std::string Hex(std::uint32_t rgb) {
    return fmt::format("#{:06X}", rgb & 0xFFFFFF);
}

}  // namespace

LayoutCheck::LayoutCheck(UIRenderer& renderer, SpriteCache& sprites, const Letterbox& letterbox)
    : renderer_(renderer), sprites_(sprites), letterbox_(letterbox) {}

float LayoutCheck::PixelScale(const ui::Node& node) const {
    // The node's own transform applies first and the letterbox after it, so the result is renderer
    // pixels per local unit, with scaling by parents included.
    return UIRenderer::StretchOf(letterbox_.CanvasToPixels() * node.WorldTransform());
}

double LayoutCheck::ContrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps black from dividing by zero and bounds the ratio: white on black is 1.05 /
    // 0.05 = 21. Taking the larger luminance first makes the order of the arguments irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The last full-screen picture drawn: what lies before it sits behind on purpose.
std::size_t LayoutCheck::FrontModal(const std::vector<ui::DrawItem>& order) const {
    // With no full-screen picture this stays 0 and the whole order is looked at. Otherwise the
    // index is that of the picture itself, so callers start with it included.
    std::size_t front = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (ShowsImage(order[i]) && CoversCanvas(NodeBox(*order[i].node))) front = i;
    return front;
}

std::vector<LayoutProblem> LayoutCheck::CheckModel(ui::UIModel& model) {
    std::vector<LayoutProblem> out;
    const std::vector<ui::DrawItem> order = model.DrawOrder();
    const std::size_t front = FrontModal(order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ui::DrawItem& item = order[i];
        if (item.alpha <= 0.01f) continue;
        if (ShowsText(item)) CheckText(item, out);
        CheckCanvas(item, out);
        if (ShowsImage(item)) {
            const std::string& sprite = item.node->Get<ui::Image>()->sprite;
            // An empty sprite name is a plain rect with nothing to look up.
            if (!sprite.empty() && !sprites_.Get(sprite).texture)
                out.push_back({"stand-in", item.node->Path(), sprite});
        }
        // Only the button check waits for the front layer; text fit, canvas edges and missing
        // pictures are checked behind it too.
        if (i >= front) CheckButton(model, order, i, out);
    }
    return out;
}

// The box must hold the block's width and its lines' glyphs: the font's spacing above and
// below a line may stick out.
void LayoutCheck::CheckText(const ui::DrawItem& item, std::vector<LayoutProblem>& out) {
    const ui::Node& node = *item.node;
    // A box without width or height gives nothing to measure the text against.
    if (node.size().x <= 0 || node.size().y <= 0) return;
    const float scale = PixelScale(node);
    const auto placed = renderer_.PlaceText(node, scale);
    if (!placed) return;
    const ui::Text& text = *node.Get<ui::Text>();
    // At the size it is drawn, larger with the larger-text choice.
    const float fontSize = static_cast<float>(placed->pixelSize) / scale;
    const auto ink = renderer_.InkSize(*placed, fontSize, text.bold, text.face, scale);
    // Both measures are in the node's local units, as the pixel size was divided by scale. In a
    // box 200 wide, glyphs 201.5 wide pass and 202 are reported.
    if (!ink || (ink->x <= node.size().x + kSlack && ink->y <= node.size().y + kSlack)) return;
    out.push_back({"text-fit", node.Path(),
                   fmt::format("\"{}\" needs {:.0f}x{:.0f} in a {:.0f}x{:.0f} box", text.text,
                               ink->x, ink->y, node.size().x, node.size().y)});
}

void LayoutCheck::CheckCanvas(const ui::DrawItem& item, std::vector<LayoutProblem>& out) {
    const ui::Node& node = *item.node;
    std::optional<Box> box;
    // Picture and text are joined into one box, because a text's block can reach beyond the rect
    // of its node.
    if (ShowsImage(item)) box = NodeBox(node);
    if (ShowsText(item)) {
        if (auto placed = renderer_.PlaceText(node, PixelScale(node))) {
            const Box text = CanvasBox(node, placed->min, placed->max);
            box = box ? Box{std::min(box->x0, text.x0), std::min(box->y0, text.y0),
                            std::max(box->x1, text.x1), std::max(box->y1, text.y1)}
                      : text;
        }
    }
    if (box && item.mask) {
        // Only what its mask lets through is drawn.
        const Box m = NodeBox(*item.mask);
        box = Box{std::max(box->x0, m.x0), std::max(box->y0, m.y0), std::min(box->x1, m.x1),
                  std::min(box->y1, m.y1)};
        // An empty overlap means the mask hides the element entirely, so nothing of it can stick
        // out.
        if (box->x0 >= box->x1 || box->y0 >= box->y1) return;
    }
    // This comes after the mask cut, so a backdrop is judged by the part that is drawn, and one
    // reaching past the edges is passed over.
    if (!box || CoversCanvas(*box)) return;
    const bool outside = box->x0 < -kHalfWidth - kSlack || box->x1 > kHalfWidth + kSlack ||
                         box->y0 < -kHalfHeight - kSlack || box->y1 > kHalfHeight + kSlack;
    // Only elements cut by an edge are reported. A box from x 1000 to 1200 is outside but not
    // seen, as with a panel parked beside the canvas, and is skipped.
    const bool seen = box->x1 > -kHalfWidth && box->x0 < kHalfWidth && box->y1 > -kHalfHeight &&
                      box->y0 < kHalfHeight;
    if (!outside || !seen) return;
    out.push_back({"off-canvas", node.Path(),
                   fmt::format("x {:.0f}..{:.0f}, y {:.0f}..{:.0f} (canvas x +-960, y +-540)",
                               box->x0, box->x1, box->y0, box->y1)});
}

// Looks for two kinds of cover: first a tap at the centre that reaches something else, then a
// picture drawn over a centre that still gets its taps. At most one problem is added for a button.
void LayoutCheck::CheckButton(ui::UIModel& model, const std::vector<ui::DrawItem>& order,
                              std::size_t at, std::vector<LayoutProblem>& out) {
    const ui::Node& node = *order[at].node;
    const ui::Button* button = node.Get<ui::Button>();
    if (!button || !button->CanPress() || !order[at].raycasts) return;
    // A layer that takes a tap anywhere around a card is meant to lie under the card.
    if (CoversCanvas(NodeBox(node))) return;
    const Vector2 centre = node.WorldTransform().Apply({0, 0});
    // With its centre off the canvas, no point on the canvas could stand for this test.
    if (!Box{-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight}.Contains(centre)) return;
    const ui::HitResult hit = model.HitTest(centre);
    if (hit.button != button) {
        // Losing the tap to a node over the whole canvas means a modal layer is up, which is
        // intended.
        if (hit.node && CoversCanvas(NodeBox(*hit.node))) return;
        out.push_back({"covered", node.Path(),
                       fmt::format("a tap at its centre goes to {}",
                                   hit.node ? hit.node->Path() : std::string("nothing"))});
        return;
    }
    // A tap area that draws nothing of its own is only about where taps go.
    if (!ShowsImage(order[at]) && !ShowsText(order[at])) return;
    // The tap does arrive, but a later item that lets taps through may still hide the button from
    // view. Only pictures count here, not texts.
    for (std::size_t i = at + 1; i < order.size(); ++i) {
        const ui::Node& above = *order[i].node;
        // The button's own icon or background parts are drawn after it and belong to it, so they
        // do not cover it.
        if (IsWithin(&above, &node) || !ShowsImage(order[i])) continue;
        const Box box = NodeBox(above);
        if (!box.Contains(centre) || CoversCanvas(box)) continue;
        out.push_back({"covered", node.Path(), fmt::format("under {}", above.Path())});
        return;
    }
}

std::vector<LayoutProblem> LayoutCheck::CheckContrast(ui::UIModel& model,
                                                      const FramePixels& behind) {
    std::vector<LayoutProblem> out;
    // Without captured pixels there is nothing to compare, so an empty list here does not mean
    // that the texts passed.
    if (behind.argb.empty()) return out;
    const std::vector<ui::DrawItem> order = model.DrawOrder();
    const ui::Affine2D toPixels = letterbox_.CanvasToPixels();
    for (std::size_t i = FrontModal(order); i < order.size(); ++i) {
        const ui::DrawItem& item = order[i];
        if (!ShowsText(item)) continue;
        const ui::Node& node = *item.node;
        const auto placed = renderer_.PlaceText(node, PixelScale(node));
        if (!placed) continue;
        Box box = CanvasBox(node, placed->min, placed->max);
        if (item.mask) {
            // Only the part its mask lets through is seen.
            const Box m = NodeBox(*item.mask);
            box = {std::max(box.x0, m.x0), std::max(box.y0, m.y0), std::min(box.x1, m.x1),
                   std::min(box.y1, m.y1)};
            if (box.x0 >= box.x1 || box.y0 >= box.y1) continue;
        }
        // Canvas y points up and pixel y down, so the box's top left is (x0, y1). The min and max
        // below then give ordered pixel bounds.
        const Vector2 a = toPixels.Apply({box.x0, box.y1}), b = toPixels.Apply({box.x1, box.y0});
        // Clamping to the frame keeps every At call in range; x1 and y1 are exclusive.
        const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x)));
        const int x1 = std::min(behind.width, static_cast<int>(std::max(a.x, b.x)));
        const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y)));
        const int y1 = std::min(behind.height, static_cast<int>(std::max(a.y, b.y)));
        const ui::Text& text = *node.Get<ui::Text>();
        const float alpha = std::clamp(text.color.a * item.alpha, 0.0f, 1.0f);
        std::vector<std::pair<double, std::uint32_t>> ratios;
        // Every second pixel each way is enough for a median: a 100x40 block gives 50 x 20 = 1000
        // samples.
        for (int y = y0; y < y1; y += 2) {
            for (int x = x0; x < x1; x += 2) {
                const std::uint32_t bg = behind.At(x, y) & 0xFFFFFF;
                // A see-through text takes on some of the ground, so its colour is blended with
                // each pixel before being compared with that same pixel.
                ratios.push_back({ContrastRatio(Over(text.color, alpha, bg), bg), bg});
            }
        }
        // A block wholly outside the frame yields no samples, and the median below needs at least
        // one.
        if (ratios.empty()) continue;
        const auto mid = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
        // Puts only the median in place, without a full sort. Each ratio carries its ground
        // colour, so the message names a pair that was really measured; with an even count the
        // upper of the two middle ones is taken.
        std::nth_element(ratios.begin(), mid, ratios.end());
        // Size is judged in rendered pixels, not canvas points: at 20 pixels a bold text needs 3:1
        // and a plain one 4.5:1.
        const bool large = placed->pixelSize >= 24 || (text.bold && placed->pixelSize >= 19);
        const double needed = large ? kLargeContrast : kContrast;
        if (mid->first >= needed) continue;
        out.push_back(
            {"contrast", node.Path(),
             fmt::format("\"{}\" {:.1f}:1 (needs {:.1f}:1), {} on {}", text.text, mid->first,
                         needed, Hex(Over(text.color, alpha, mid->second)), Hex(mid->second))});
    }
    return out;
}

}  // namespace vb
