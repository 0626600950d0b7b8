/*
 * Draws a UI model's nodes through a Painter, either at once with Draw or as a list of deferred
 * parts with AddParts. Both note the pressed button first, since ToPixels and DrawImage depend on
 * it, and then follow the model's draw order. Each item passes through DrawItem, which applies its
 * mask as a clip, and DrawNode, which puts the picture under the text. Geometry is worked out in
 * the node's local units around its middle and taken to pixels by one transform; text is the
 * exception, being rendered at pixel size and measured back into local units. The sprite and text
 * caches own the textures used here.
 */
#include "frontend/UIRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "frontend/SpriteCache.h"
#include "frontend/TextCache.h"
#include "platform/ui/UIModel.h"

namespace vb {

namespace {

ui::Color WithAlpha(ui::Color c, float alpha) {
    c.a *= alpha;
    return c;
}

bool DrawsNothing(const ui::Node& node) {
    const auto* image = node.Get<ui::Image>();
    const auto* text = node.Get<ui::Text>();
    return !(image && image->enabled) && !(text && text->enabled);
}

// Differences under half a pixel count as equal, which absorbs rounding in the transforms.
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f &&
           std::fabs(a.w - b.w) < 0.5f && std::fabs(a.h - b.h) < 0.5f;
}

// One colour blended as top over bottom look, blended once.
ui::Color Over(ui::Color top, ui::Color bottom) {
    // Half-opaque black over half-opaque white gives alpha 1 - 0.5 * 0.5 = 0.75; white keeps 0.25
    // of the weight, so each channel is 0.25 / 0.75, about 0.33.
    const float a = 1 - (1 - top.a) * (1 - bottom.a);
    // Two fully transparent colours would otherwise divide by zero below.
    if (a <= 0) return {0, 0, 0, 0};
    const float keep = bottom.a * (1 - top.a);
    return {(top.r * top.a + bottom.r * keep) / a, (top.g * top.a + bottom.g * keep) / a,
            (top.b * top.a + bottom.b * keep) / a, a};
}

// A stand-in's colour: the same soft hue for the same picture name.
ui::Color StandInHue(std::string_view name) {
    const std::size_t h = std::hash<std::string_view>{}(name);
    // Gives a position from 0 up to but not including 6 on the colour wheel, whose whole part
    // picks the sector. At 1.5, x is 0.5, so red is 0.5 and green 1, and the pastel step makes
    // that 0.75, 1, 0.5.
    const float hue = static_cast<float>(h % 360) / 60.0f;
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = 1, g = x;
            break;
        case 1:
            r = x, g = 1;
            break;
        case 2:
            g = 1, b = x;
            break;
        case 3:
            g = x, b = 1;
            break;
        case 4:
            r = x, b = 1;
            break;
        default:
            r = 1, b = x;
            break;
    }
    // Pastel: halfway to white.
    return {0.5f + r / 2, 0.5f + g / 2, 0.5f + b / 2, 1};
}

ui::Color Multiply(ui::Color a, ui::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A button held down sinks a little and darkens; one that cannot be pressed is greyed.
constexpr float kPressedScale = 0.93f;
constexpr ui::Color kPressedTint{0.82f, 0.82f, 0.82f, 1};
constexpr ui::Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.85f};

// A node counts as inside itself, so the pressed button sinks along with its children.
bool Inside(const ui::Node* node, const ui::Node* ancestor) {
    for (; node; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

// The pixels a mask lets through: the box round its rect on screen.
SDL_Rect MaskBox(const ui::Node& mask, const ui::Affine2D& canvas) {
    const Vector2 half{mask.size().x / 2, mask.size().y / 2};
    const Quad q = Painter::RectQuad(canvas * mask.WorldTransform(), {-half.x, -half.y}, half);
    // All four corners are examined because a rotated or flipped mask can have its extremes at any
    // of them. A rotated mask therefore lets through its whole bounding box.
    float x0 = q[0].x, y0 = q[0].y, x1 = q[0].x, y1 = q[0].y;
    for (const Vector2& p : q) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Rounded outwards so that partly covered pixels stay visible: an extent from 10.3 to 20.2
    // becomes left 10 and width 11.
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    return {left, top, static_cast<int>(std::ceil(x1)) - left,
            static_cast<int>(std::ceil(y1)) - top};
}

}  // namespace

// The square root of the area scale, which rotation and mirroring leave alone. Doubling both axes
// gives 2; scaling by 3 and 12 gives 6.
float UIRenderer::StretchOf(const ui::Affine2D& m) {
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

UIRenderer::UIRenderer(Painter& painter, TextCache& texts, SpriteCache& sprites)
    : painter_(painter), texts_(texts), sprites_(sprites) {}

void UIRenderer::Draw(ui::UIModel& model, const Letterbox& letterbox) {
    const ui::Affine2D canvas = letterbox.CanvasToPixels();
    pressed_ = model.Pressed();
    for (const ui::DrawItem& item : model.DrawOrder())
        DrawItem(item, canvas);
}

void UIRenderer::AddParts(ui::UIModel& model, const Letterbox& letterbox,
                          std::vector<FramePart>& parts) {
    const ui::Affine2D canvas = letterbox.CanvasToPixels();
    pressed_ = model.Pressed();
    // The veil of the part drawn last, when it is one.
    std::optional<Veil> last;
    for (const ui::DrawItem& item : model.DrawOrder()) {
        // Skipped items leave last untouched, so an invisible node between two veils does not keep
        // them from merging.
        if (item.alpha <= 0 || DrawsNothing(*item.node)) continue;
        const std::optional<Veil> veil = VeilOf(item, canvas);
        // last starts empty on each call, so a veil is not merged into a part that was in the list
        // beforehand. Any visible item that is not a veil empties it again, which limits merging
        // to direct neighbours and keeps the drawing order.
        if (veil && last && SameRect(veil->rect, last->rect)) {
            // Veils fading over one another (a story's cover under the loading screen's) are
            // one blend: the software renderer blends a whole screen slowly.
            last->color = Over(veil->color, last->color);
            // The part keeps the identity of its first veil and only its drawing is replaced. The
            // blended veil is captured by value because last goes on changing.
            parts.back().draw = [this, v = *last] { painter_.Fill(v.Corners(), v.color); };
            continue;
        }
        last = veil;
        // The item and canvas are copied, but the item's node is a pointer and the renderer is
        // reached through this, so both must still exist when the part is drawn.
        parts.push_back({[this, item, canvas] { DrawItem(item, canvas); },
                         {},
                         reinterpret_cast<std::uintptr_t>(item.node)});
    }
}

// A veil is a plain colour rectangle: an enabled image without a sprite, completely filled, with
// no mask, enabled text or button on its node. Anything else could not be folded into a single
// blended fill.
std::optional<UIRenderer::Veil> UIRenderer::VeilOf(const ui::DrawItem& item,
                                                   const ui::Affine2D& canvas) const {
    const ui::Node& node = *item.node;
    const auto* image = node.Get<ui::Image>();
    const auto* text = node.Get<ui::Text>();
    if (item.mask != nullptr || !image || !image->enabled || !image->sprite.empty() ||
        image->fillAmount < 1 || (text && text->enabled) || node.Get<ui::Button>())
        return std::nullopt;
    const ui::Affine2D m = ToPixels(node, canvas);
    // Rotation or shear would make it something other than an upright rectangle.
    if (m.b != 0 || m.c != 0) return std::nullopt;
    const Vector2 half{node.size().x / 2, node.size().y / 2};
    const Vector2 p = m.Apply({-half.x, -half.y}), q = m.Apply(half);
    // A flipped axis can swap the two corners, so the smaller coordinates and absolute sizes are
    // taken.
    return Veil{
        {std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)},
        WithAlpha(image->color, item.alpha)};
}

// The result maps a node's local units to pixels, with the sinking of a held button included.
ui::Affine2D UIRenderer::ToPixels(const ui::Node& node, const ui::Affine2D& canvas) const {
    if (!pressed_ || !Inside(&node, pressed_)) return canvas * node.WorldTransform();
    // Everything of the button held down shrinks about its middle.
    const Vector2 c = pressed_->WorldTransform().Apply({0, 0});
    // Read from right to left: the button's middle moves to the origin, everything shrinks and
    // moves back. A point 100 units from the middle ends up 93 away, so labels and icons draw in
    // together with the button.
    const ui::Affine2D sink = ui::Affine2D::TRS(c, 0, {kPressedScale, kPressedScale}) *
                              ui::Affine2D::TRS({-c.x, -c.y}, 0, {1, 1});
    return canvas * sink * node.WorldTransform();
}

void UIRenderer::DrawItem(const ui::DrawItem& item, const ui::Affine2D& canvas) {
    if (item.alpha <= 0) return;
    if (item.mask == nullptr) {
        DrawNode(item, canvas);
        return;
    }
    // Inside the mask and inside whatever clip the frame is drawn under already.
    SDL_Renderer* r = painter_.renderer();
    const bool clipped = SDL_RenderIsClipEnabled(r);
    SDL_Rect before{};
    SDL_RenderGetClipRect(r, &before);
    SDL_Rect box = MaskBox(*item.mask, canvas);
    // With no overlap nothing can show, and the clip has not been touched yet, so returning here
    // leaves nothing to restore.
    if (clipped && !SDL_IntersectRect(&before, &box, &box)) return;
    SDL_RenderSetClipRect(r, &box);
    DrawNode(item, canvas);
    // A null rectangle turns clipping off again, which is the state found when no clip was active.
    SDL_RenderSetClipRect(r, clipped ? &before : nullptr);
}

void UIRenderer::DrawNode(const ui::DrawItem& item, const ui::Affine2D& canvas) {
    const ui::Node& node = *item.node;
    const ui::Affine2D toPixels = ToPixels(node, canvas);
    const float pixelScale = StretchOf(toPixels);
    if (const auto* image = node.Get<ui::Image>(); image && image->enabled) {
        DrawImage(node, *image, item.alpha, toPixels, pixelScale);
    }
    if (const auto* text = node.Get<ui::Text>(); text && text->enabled) {
        const ui::Color color = WithAlpha(text->color, item.alpha);
        // Fully transparent text is not placed at all, which spares rendering a texture for it.
        if (const auto placed = color.a > 0 ? PlaceText(node, pixelScale) : std::nullopt)
            DrawPlaced(text->text, *placed, color, toPixels);
    }
}

void UIRenderer::DrawImage(const ui::Node& node, const ui::Image& image, float alpha,
                           const ui::Affine2D& toPixels, float pixelScale) {
    const Vector2 half{node.size().x / 2, node.size().y / 2};
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || half.x <= 0 || half.y <= 0) return;
    const Vector2 min{-half.x, -half.y};
    // A partial fill grows from the left edge: a node 200 wide at 0.25 runs from -100 to -50.
    const Vector2 max{-half.x + 2 * half.x * fill, half.y};
    ui::Color color = WithAlpha(image.color, alpha);
    if (const auto* button = node.Get<ui::Button>()) {
        if (button->greysOut && (!button->enabled || !button->interactable))
            color = Multiply(color, kDisabledTint);
        // Darkens only the picture on the button's own node, while the sinking in ToPixels reaches
        // its children too. A button can receive this tint on top of the disabled one.
        if (&node == pressed_) color = Multiply(color, kPressedTint);
    }
    if (image.sprite.empty()) {
        painter_.Fill(Painter::RectQuad(toPixels, min, max), color);
        return;
    }
    const SpriteTexture& sprite = sprites_.Get(image.sprite);
    if (!sprite.texture) {
        DrawStandIn(image.sprite, color, toPixels, pixelScale, min, max);
        return;
    }
    // Slices are used only for a full picture; a partly filled one is cropped as a whole further
    // down.
    if (sprite.Sliced() && fill >= 1) return DrawSliced(sprite, color, toPixels, min, max);
    const Quad quad = Painter::RectQuad(toPixels, min, max);
    // A prescaled copy holds the entire picture at its final size, so it suits only a full one.
    // Without a copy the original is drawn.
    if (fill >= 1) {
        if (SDL_Texture* copy = ScaledCopy(image.sprite, quad))
            return painter_.Texture(copy, quad, {}, color);
    }
    // The texture is cut at the same fraction as the quad, so a bar is uncovered rather than
    // squeezed.
    painter_.Texture(sprite.texture, quad, {0, 0, fill, 1}, color);
}

// Returns null for a rotated quad, since a copy fits pixel for pixel only when upright. The sides
// are rounded to whole pixels, so 199.6 asks for a copy 200 wide.
SDL_Texture* UIRenderer::ScaledCopy(std::string_view sprite, const Quad& quad) {
    const auto rect = Painter::AxisAligned(quad);
    if (!rect) return nullptr;
    return sprites_.Scaled(sprite, static_cast<int>(std::lround(rect->w)),
                           static_cast<int>(std::lround(rect->h)));
}

void UIRenderer::DrawSliced(const SpriteTexture& sprite, ui::Color color,
                            const ui::Affine2D& toPixels, Vector2 min, Vector2 max) {
    const auto [l, t, r, b] = sprite.slice;
    const float w = max.x - min.x, h = max.y - min.y;
    // Shrinks the borders when the box cannot hold them. Two borders of 40 in a width of 60 give
    // 60 / 80 = 0.75, so each takes 30 and the middle column vanishes. One factor serves both
    // directions, which keeps the corners in proportion.
    const float k =
        std::min({1.0f, l + r > 0 ? w / (l + r) : 1.0f, t + b > 0 ? h / (t + b) : 1.0f});
    const auto pw = static_cast<float>(sprite.width), ph = static_cast<float>(sprite.height);
    // Columns left to right and rows top to bottom (local y grows upwards).
    const float xs[4] = {min.x, min.x + l * k, max.x - r * k, max.x};
    const float ys[4] = {max.y, max.y - t * k, min.y + b * k, min.y};
    // Texture coordinates use the unshrunk borders, so a reduced corner still shows its whole part
    // of the picture.
    const float us[4] = {0, l / pw, 1 - r / pw, 1};
    const float vs[4] = {0, t / ph, 1 - b / ph, 1};
    // Inner edges overlap by about a pixel so that no seam shows between the slices.
    const float pad = 0.6f / std::max(StretchOf(toPixels), 1e-3f);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips cells without area, such as a squeezed middle or the column of a zero border.
            if (xs[col + 1] <= xs[col] || ys[row] <= ys[row + 1]) continue;
            // Only edges shared with another cell are padded, so the outline of the whole stays
            // exactly at min and max. Rows count downwards while y grows upwards, hence the lower
            // edge comes from row + 1.
            const Vector2 lo{xs[col] - (col > 0 ? pad : 0), ys[row + 1] - (row < 2 ? pad : 0)};
            const Vector2 hi{xs[col + 1] + (col < 2 ? pad : 0), ys[row] + (row > 0 ? pad : 0)};
            painter_.Texture(sprite.texture, Painter::RectQuad(toPixels, lo, hi),
                             {us[col], vs[row], us[col + 1], vs[row + 1]}, color);
        }
    }
}

void UIRenderer::DrawStandIn(std::string_view sprite, ui::Color color, const ui::Affine2D& toPixels,
                             float pixelScale, Vector2 min, Vector2 max) {
    const ui::Color fill = Multiply(StandInHue(SpriteCache::ShortName(sprite)), color);
    painter_.Fill(Painter::RectQuad(toPixels, min, max), fill);
    const ui::Color edge{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, fill.a};
    const Quad quad = Painter::RectQuad(toPixels, min, max);
    // Three local units thick, but at least one pixel so that it does not disappear at small
    // scales.
    painter_.Outline(quad, std::max(1.0f, 3 * pixelScale), edge);
    const float height = max.y - min.y;
    // Under 14 pixels of height the name is left out.
    if (height * pixelScale < 14) return;
    // A box 50 high gets a name of size 20; at 100 high, 40 is capped to 28.
    DrawText(SpriteCache::ShortName(sprite), std::min(28.0f, height * 0.4f), false,
             ui::TextAlign::Center, edge, toPixels, pixelScale, min, max);
}

void UIRenderer::DrawText(std::string_view text, float fontSize, bool bold, ui::TextAlign align,
                          ui::Color color, const ui::Affine2D& toPixels, float pixelScale,
                          Vector2 min, Vector2 max, ui::TextFace face) {
    if (color.a <= 0) return;
    if (const auto placed = PlaceText(text, fontSize, bold, align, pixelScale, min, max, face))
        DrawPlaced(text, *placed, color, toPixels);
}

void UIRenderer::DrawPlaced(std::string_view text, const PlacedText& placed, ui::Color color,
                            const ui::Affine2D& toPixels) {
    // Textures come and go with their texts: the words are what a frame's digest compares.
    painter_.Note(text, static_cast<float>(placed.pixelSize));
    painter_.Texture(placed.texture->texture, Painter::RectQuad(toPixels, placed.min, placed.max),
                     {}, color);
}

std::optional<UIRenderer::PlacedText> UIRenderer::PlaceText(std::string_view text, float fontSize,
                                                            bool bold, ui::TextAlign align,
                                                            float pixelScale, Vector2 min,
                                                            Vector2 max, ui::TextFace face) {
    if (text.empty() || pixelScale <= 0) return std::nullopt;
    // Size 20 at a scale of 1.5 is rendered at 30 pixels, so the texture needs no further
    // stretching.
    const int pixelSize = static_cast<int>(std::lround(fontSize * pixelScale));
    if (pixelSize < 1) return std::nullopt;
    const int wrap = static_cast<int>((max.x - min.x) * pixelScale);
    // A node without a width wraps only at line breaks.
    const TextTexture& t = texts_.Get(text, pixelSize, bold, wrap > 0 ? wrap : 0, align, face);
    if (!t.texture) return std::nullopt;
    // Back to local units, where the box is: 90 pixels at a scale of 1.5 are 60 units. Centred in
    // a box from -100 to 100 they start at -30, and aligned right at 40.
    const float w = static_cast<float>(t.width) / pixelScale;
    const float h = static_cast<float>(t.height) / pixelScale;
    float left = (min.x + max.x - w) / 2;
    if (align == ui::TextAlign::Left) left = min.x;
    if (align == ui::TextAlign::Right) left = max.x - w;
    // Vertically the text is centred whatever its alignment, and text taller than the box sticks
    // out equally above and below.
    const float bottom = (min.y + max.y - h) / 2;
    // Points into the text cache, so it must be used before EndFrame there can drop the entry.
    return PlacedText{&t, pixelSize, {left, bottom}, {left + w, bottom + h}};
}

std::optional<UIRenderer::PlacedText> UIRenderer::PlaceText(const ui::Node& node,
                                                            float pixelScale) {
    const auto* text = node.Get<ui::Text>();
    if (!text || !text->enabled) return std::nullopt;
    const Vector2 half{node.size().x / 2, node.size().y / 2};
    auto place = [&](float factor) {
        return PlaceText(text->text, text->fontSize * factor, text->bold, text->align, pixelScale,
                         {-half.x, -half.y}, half, text->face);
    };
    // From the larger size down in steps of a twentieth, the first whose ink its box holds.
    constexpr float kStep = 0.05f, kSlack = 1;
    // Without both a width and a height there is no box to test, and the largest size that renders
    // is taken.
    const bool sized = node.size().x > 0 && node.size().y > 0;
    // From 1.2 this tries 1.2, 1.15, 1.1 and 1.05. Stopping half a step above 1 keeps float drift
    // from trying the normal size here as well as below. A textScale_ of 1 or less skips the loop.
    for (float factor = textScale_; factor > 1 + kStep / 2; factor -= kStep) {
        auto placed = place(factor);
        if (!placed) continue;
        const auto ink =
            InkSize(*placed, text->fontSize * factor, text->bold, text->face, pixelScale);
        if (!sized || (ink && ink->x <= node.size().x + kSlack && ink->y <= node.size().y + kSlack))
            return placed;
    }
    // The normal size is the fallback even if it overflows the box.
    return place(1);
}

std::optional<Vector2> UIRenderer::InkSize(const PlacedText& placed, float fontSize, bool bold,
                                           ui::TextFace face, float pixelScale) {
    // Measures one line by setting a single character in a box too wide to wrap it. If the face
    // cannot render it there is no line height, and the caller rejects that size for a node with a
    // box.
    const auto line = PlaceText("國", fontSize, bold, ui::TextAlign::Center, pixelScale,
                                {-1e6f, -1e6f}, {1e6f, 1e6f}, face);
    if (!line) return std::nullopt;
    const float h = placed.max.y - placed.min.y;
    const float lineHeight = line->max.y - line->min.y;
    const float lines = std::max(1.0f, std::round(h / lineHeight));
    // The last line counts only its font size, not the spacing under it. At font size 20 and a
    // line height of 28, a text 84 high is three lines and measures 2 * 28 + 20 = 76.
    return Vector2{placed.max.x - placed.min.x, (lines - 1) * lineHeight + fontSize};
}

}  // namespace vb
