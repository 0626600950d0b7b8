/*
 * Turns shapes, lines and textured quads into SDL draw calls or, between BeginTrace and EndTrace,
 * into a digest and bounds with nothing drawn. Line and Outline end in Fill and FillEllipse in
 * FillConvex, so tracing is decided in Fill, Texture and FillConvex. Upright shapes use SDL's
 * rectangle calls and the rest go out as triangles. Fully transparent colours are skipped before
 * tracing, so they leave no mark. Fills put the renderer's blend mode back to blending when they
 * are done.
 */
#include "frontend/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vb {

namespace {

SDL_Vertex Vertex(Vector2 p, SDL_Color c, float u = 0, float v = 0) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{u, v}};
}

Uint8 Channel(float v) {
    // Clamped before the cast, so 1.2 gives 255 instead of wrapping round; 0.5 is 127.5 and rounds
    // to 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

SDL_Color Painter::ToSdl(ui::Color c) {
    return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The corners go round from (min.x, max.y), which is the top left on a canvas with y up. Texture
// relies on this order to pair the corners with u0, v0 and u1, v1.
Quad Painter::RectQuad(const ui::Affine2D& toPixels, Vector2 min, Vector2 max) {
    return {toPixels.Apply({min.x, max.y}), toPixels.Apply({max.x, max.y}),
            toPixels.Apply({max.x, min.y}), toPixels.Apply({min.x, min.y})};
}

std::optional<SDL_FRect> Painter::AxisAligned(const Quad& q) {
    // The comparison is exact, so a quad turned even slightly gives none and is drawn as
    // triangles.
    if (q[0].y != q[1].y || q[3].y != q[2].y || q[0].x != q[3].x || q[1].x != q[2].x) return {};
    if (q[1].x < q[0].x || q[3].y < q[0].y) return {};  // mirrored
    return SDL_FRect{q[0].x, q[0].y, q[1].x - q[0].x, q[3].y - q[0].y};
}

void Painter::BeginTrace() {
    tracing_ = true;
    // The bounds start inside out, so the first point marked sets all four. If none is, they stay
    // that way, which is how EndTrace knows nothing was drawn.
    x0_ = y0_ = 1e30f;
    x1_ = y1_ = -1e30f;
    digest_ = kSeed;
}

Painter::Trace Painter::EndTrace() {
    tracing_ = false;
    Trace t;
    t.digest = digest_;
    if (x1_ < x0_ || y1_ < y0_) return t;
    // A pixel is added on each side beyond the rounding: x from 10.2 to 20.5 gives left 9 and
    // width 21 + 1 - 9 = 13.
    const int left = static_cast<int>(std::floor(x0_)) - 1,
              top = static_cast<int>(std::floor(y0_)) - 1;
    t.bounds = {left, top, static_cast<int>(std::ceil(x1_)) + 1 - left,
                static_cast<int>(std::ceil(y1_)) + 1 - top};
    return t;
}

void Painter::Note(std::string_view what, float size) {
    // Outside a trace this does nothing; within one it changes the digest and leaves the bounds
    // alone.
    if (!tracing_) return;
    Mix(what.data(), what.size());
    Mix(&size, sizeof size);
}

// FNV-1a: cheap, and a frame's digests only need to tell frames apart.
void Painter::Mix(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        digest_ = (digest_ ^ bytes[i]) * 1099511628211ull;
}

void Painter::Mark(std::span<const Vector2> points, SDL_Color color, const void* texture) {
    for (const Vector2& p : points) {
        x0_ = std::min(x0_, p.x);
        y0_ = std::min(y0_, p.y);
        x1_ = std::max(x1_, p.x);
        y1_ = std::max(y1_, p.y);
        Mix(&p, sizeof p);
    }
    Mix(&color, sizeof color);
    // The texture counts by its address, not by its pixels, so new pixels in the same texture do
    // not change the digest.
    Mix(&texture, sizeof texture);
}

void Painter::Fill(const Quad& q, ui::Color color) {
    // Upright rects, either way round, take the renderers' fast path.
    const bool upright =
        (q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x) ||
        (q[0].x == q[1].x && q[2].x == q[3].x && q[0].y == q[3].y && q[1].y == q[2].y);
    if (upright) {
        // Corners 0 and 2 are opposite, so their min and max give the rect even when it is
        // mirrored or given a quarter turn.
        const float x0 = std::min(q[0].x, q[2].x), x1 = std::max(q[0].x, q[2].x);
        const float y0 = std::min(q[0].y, q[2].y), y1 = std::max(q[0].y, q[2].y);
        const SDL_FRect rect{x0, y0, x1 - x0, y1 - y0};
        if (color.a <= 0) return;
        const SDL_Color c = ToSdl(color);
        // The colour is traced after rounding to bytes, so a fade too small to show does not
        // change the digest.
        if (tracing_) return Mark(q, c, nullptr);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        // An opaque fill need not blend, which spares the software renderer a read per pixel.
        SDL_SetRenderDrawBlendMode(renderer_,
                                   c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(renderer_, &rect);
        // Other drawing counts on blending being on, as GameWindow sets it at the start.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    FillConvex(q, color);
}

void Painter::Texture(SDL_Texture* texture, const Quad& q, UVRect uv, ui::Color tint) {
    if (tint.a <= 0) return;
    const SDL_Color c = ToSdl(tint);
    if (tracing_) {
        // Two parts of one texture drawn at the same place differ in nothing but uv, so it has to
        // be in the digest.
        Mix(&uv, sizeof uv);
        return Mark(q, c, texture);
    }
    if (const auto rect = AxisAligned(q)) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // The source is in whole texels: u from 0.25 to 0.5 of a texture 256 wide gives x = 64 and
        // width 64.
        const SDL_Rect source{
            static_cast<int>(std::lround(uv.u0 * static_cast<float>(w))),
            static_cast<int>(std::lround(uv.v0 * static_cast<float>(h))),
            static_cast<int>(std::lround((uv.u1 - uv.u0) * static_cast<float>(w))),
            static_cast<int>(std::lround((uv.v1 - uv.v0) * static_cast<float>(h)))};
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(renderer_, texture, &source, &*rect);
        return;
    }
    // Here the tint travels in the vertices, so the texture's own tint goes back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Vertex v[4] = {Vertex(q[0], c, uv.u0, uv.v0), Vertex(q[1], c, uv.u1, uv.v0),
                             Vertex(q[2], c, uv.u1, uv.v1), Vertex(q[3], c, uv.u0, uv.v1)};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

// Draws a fan of triangles from the first point, which covers the shape exactly when it is convex.
// Five points give (0,1,2), (0,2,3) and (0,3,4).
void Painter::FillConvex(std::span<const Vector2> points, ui::Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    if (tracing_) return Mark(points, c, nullptr);
    // The buffers are members, so their memory is used again from one shape to the next.
    vertices_.clear();
    indices_.clear();
    for (const Vector2& p : points)
        vertices_.push_back(Vertex(p, c));
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    // Opaque shapes skip blending: SDL's software renderer blends a triangle through a
    // temporary surface of its own.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Draws a polygon with its corners on the ellipse, starting at its right end. The first point is
// not repeated, as the fan needs no closing point, and fewer than 3 segments draw nothing.
void Painter::FillEllipse(Vector2 centre, Vector2 radii, ui::Color color, int segments) {
    std::vector<Vector2> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const double a = 2 * std::numbers::pi * i / segments;
        points.push_back({centre.x + radii.x * static_cast<float>(std::cos(a)),
                          centre.y + radii.y * static_cast<float>(std::sin(a))});
    }
    FillConvex(points, color);
}

void Painter::Line(Vector2 a, Vector2 b, float width, ui::Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    // With no length there is no direction to set the width against, and the division below would
    // be by zero.
    if (length <= 0) return;
    // Half the width to either side, at right angles to the line: from (0, 0) to (10, 0) with
    // width 4 the offset is (0, 2), so the quad spans y from -2 to 2.
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    const Quad quad{Vector2{a.x + nx, a.y + ny}, Vector2{b.x + nx, b.y + ny},
                    Vector2{b.x - nx, b.y - ny}, Vector2{a.x - nx, a.y - ny}};
    Fill(quad, color);
}

void Painter::Outline(std::span<const Vector2> points, float width, ui::Color color) {
    // Each side reaches half the width past its corners, so the corners close.
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point back to the first.
        Vector2 a = points[i], b = points[(i + 1) % points.size()];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        if (length <= 0) continue;
        // A side from (0, 0) to (10, 0) with width 4 is drawn from x = -2 to 12, which fills the
        // square at each corner.
        const float ex = (b.x - a.x) / length * width / 2, ey = (b.y - a.y) / length * width / 2;
        Line({a.x - ex, a.y - ey}, {b.x + ex, b.y + ey}, width, color);
    }
}

}  // namespace vb
