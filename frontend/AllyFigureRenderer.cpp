/*
 * Paints the shown ally figures standing on the board, each over a shadow, with a plain oval where
 * the picture is missing. Positions are worked out on the canvas, where y grows upwards, and
 * become pixels only when handed to the painter: points through the letterbox, lengths times its
 * scale. Later figures cover earlier ones.
 */
#include "frontend/AllyFigureRenderer.h"

#include "frontend/BoardView.h"
#include "frontend/Letterbox.h"
#include "frontend/SpriteCache.h"
#include "game/data/AllyBaseData.h"
#include "game/events/core/AllyFigures.h"

namespace vb {

namespace {

// Of a square's side: the figure stands a little taller than a piece.
constexpr float kHeight = 0.75f;
const ui::Color kShadow{0, 0, 0, 0.25f};
const ui::Color kStandIn{0.96f, 0.90f, 0.78f, 1};
const ui::Color kInk{0.16f, 0.13f, 0.10f, 1};

}  // namespace

void AllyFigureRenderer::Draw(const AllyFigures& figures, const BoardView& view, float side,
                              const Letterbox& lb) {
    const float k = lb.scale();
    for (const AllyFigures::Figure& figure : figures.Figures()) {
        if (!figure.shown) continue;
        const Vector3 p = AllyFigures::Position(figure);
        const Vector2 foot = view.ToCanvas({p.x, p.y, p.z});
        // Flattened by the view's tilt to lie on the board.
        painter_.FillEllipse(lb.ToPixels(foot), {side * 0.18f * k, side * 0.18f * k * view.Tilt()},
                             kShadow);
        const float h = side * kHeight;
        const SpriteTexture& chibi = sprites_.Get(figure.ally->Chibi_sprite_path());
        if (chibi.texture == nullptr || chibi.height <= 0) {
            const Vector2 body{foot.x, foot.y + h * 0.4f};
            // The smaller fill on top leaves an ink rim: for side 100, 14 by 30 under 11 by 27,
            // before scaling.
            painter_.FillEllipse(lb.ToPixels(body), {side * 0.14f * k, h * 0.4f * k}, kInk);
            painter_.FillEllipse(lb.ToPixels(body), {side * 0.11f * k, h * 0.36f * k}, kStandIn);
            continue;
        }
        // Keeps the picture's proportions: 300 by 400 at h 75 is 56.25 wide.
        const float w = h * static_cast<float>(chibi.width) / static_cast<float>(chibi.height);
        const Quad quad{
            lb.ToPixels({foot.x - w / 2, foot.y + h}), lb.ToPixels({foot.x + w / 2, foot.y + h}),
            lb.ToPixels({foot.x + w / 2, foot.y}), lb.ToPixels({foot.x - w / 2, foot.y})};
        painter_.Texture(chibi.texture, quad, {}, {1, 1, 1, 1});
    }
}

}  // namespace vb
