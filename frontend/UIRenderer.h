#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "frontend/FrameCompositor.h"
#include "frontend/Letterbox.h"
#include "frontend/Painter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIModel.h"

namespace vb {

class SpriteCache;
struct SpriteTexture;
class TextCache;
struct TextTexture;

namespace ui {
class Image;
class Node;
class Text;
class UIModel;
}  // namespace ui

// Draws the UI model as it stands, in its draw order: each node's image (a picture tinted by
// its colour, a plain rect of the colour, or for a missing picture a flat shape with the
// picture's name) and then its text, under the node's position, rotation, scale and the
// alpha of its canvas groups.
class UIRenderer {
  public:
    UIRenderer(Painter& painter, TextCache& texts, SpriteCache& sprites);

    void Draw(ui::UIModel& model, const Letterbox& letterbox);
    // The same as frame parts, one for each item drawn.
    void AddParts(ui::UIModel& model, const Letterbox& letterbox, std::vector<FramePart>& parts);

    // Draws text centred in the local rect [min, max] of a space mapped to pixels by
    // toPixels, whose pixels-per-unit is pixelScale; shared with the board.
    void DrawText(std::string_view text, float fontSize, bool bold, ui::TextAlign align,
                  ui::Color color, const ui::Affine2D& toPixels, float pixelScale, Vector2 min,
                  Vector2 max, ui::TextFace face = ui::TextFace::Body);

    // Where a text goes in the local rect [min, max]: its rendered block, placed by the
    // alignment and centred vertically, in local units, and its size in pixels.
    struct PlacedText {
        const TextTexture* texture = nullptr;
        int pixelSize = 0;
        Vector2 min, max;
    };
    // None when nothing would be drawn.
    std::optional<PlacedText> PlaceText(std::string_view text, float fontSize, bool bold,
                                        ui::TextAlign align, float pixelScale, Vector2 min,
                                        Vector2 max, ui::TextFace face = ui::TextFace::Body);
    // The same for a node's own text, with its pixels per local unit.
    std::optional<PlacedText> PlaceText(const ui::Node& node, float pixelScale);
    // Pixels per local unit of a map (its mean stretch).
    static float StretchOf(const ui::Affine2D& m);

    // The larger-text choice: every node's text drawn this much larger where its box holds
    // it; one that would not fit takes the largest size between that fits, down to its own.
    static constexpr float kLargeText = 1.25f;
    void SetTextScale(float scale) { textScale_ = scale; }
    float TextScale() const { return textScale_; }
    // The room a placed text's ink takes: its block's width and its lines' glyphs (the
    // font's spacing above and below a line may stick out of a box). None when no line of
    // that font can be placed.
    std::optional<Vector2> InkSize(const PlacedText& placed, float fontSize, bool bold,
                                   ui::TextFace face, float pixelScale);

  private:
    // A plain upright rect of one colour (a cover or shade over the screen), in pixels.
    struct Veil {
        SDL_FRect rect{};
        ui::Color color;
        Quad Corners() const {
            return {Vector2{rect.x, rect.y}, Vector2{rect.x + rect.w, rect.y},
                    Vector2{rect.x + rect.w, rect.y + rect.h}, Vector2{rect.x, rect.y + rect.h}};
        }
    };
    std::optional<Veil> VeilOf(const ui::DrawItem& item, const ui::Affine2D& canvas) const;

    void DrawPlaced(std::string_view text, const PlacedText& placed, ui::Color color,
                    const ui::Affine2D& toPixels);
    void DrawItem(const ui::DrawItem& item, const ui::Affine2D& canvas);
    // A node's map to pixels, with the sink of the button held down.
    ui::Affine2D ToPixels(const ui::Node& node, const ui::Affine2D& canvas) const;
    void DrawNode(const ui::DrawItem& item, const ui::Affine2D& canvas);
    // The sprite copied at the size it is shown upright, when the cache has one.
    SDL_Texture* ScaledCopy(std::string_view sprite, const Quad& quad);
    void DrawImage(const ui::Node& node, const ui::Image& image, float alpha,
                   const ui::Affine2D& toPixels, float pixelScale);
    // A picture in nine slices: corners at their size (less when the node is smaller than
    // them), edges and middle stretched.
    void DrawSliced(const SpriteTexture& sprite, ui::Color color, const ui::Affine2D& toPixels,
                    Vector2 min, Vector2 max);
    void DrawStandIn(std::string_view sprite, ui::Color color, const ui::Affine2D& toPixels,
                     float pixelScale, Vector2 min, Vector2 max);

    Painter& painter_;
    TextCache& texts_;
    SpriteCache& sprites_;
    // The button held down this frame, or none.
    const ui::Node* pressed_ = nullptr;
    float textScale_ = 1;
};

}  // namespace vb
