/*
 * Draws flat shapes and text into a memory surface through an SDL software renderer and saves the
 * result as a PNG. Shapes are turned into lists of points that the Painter fills and outlines,
 * while text comes from the TextCache as a texture and is drawn as a quad. Both work on the one
 * renderer, which ties their lifetimes to it. Later calls draw over earlier ones, so callers clear
 * first, draw from back to front and save last.
 */
#include "tools/placeholder_art/ArtCanvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vb {

namespace {

std::vector<Vector2> RoundedOutline(float x, float y, float w, float h, float r) {
    // The radius is held to half the shorter side, or the corner centres would cross: a 100 x 40
    // rect asked for 30 gets 20.
    r = std::min({r, w / 2, h / 2});
    std::vector<Vector2> points;
    const Vector2 centres[4] = {
        {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= 6; ++i) {
            // Each corner sweeps a quarter turn in 7 points. Corner 0, the top right, runs from
            // -90 to 0 degrees, which is from straight up to the right because y grows downwards.
            // The centres must keep this clockwise order for the outline to stay convex.
            const double a = (corner - 1 + i / 6.0) * std::numbers::pi / 2;
            points.push_back({centres[corner].x + r * static_cast<float>(std::cos(a)),
                              centres[corner].y + r * static_cast<float>(std::sin(a))});
        }
    }
    return points;
}

}  // namespace

// The renderer is built from the surface, so surface_ must stay declared before renderer_ in the
// class.
ArtCanvas::ArtCanvas(int width, int height, const FontChoice& fonts)
    : width_(width),
      height_(height),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<Painter>(renderer_);
    texts_ = std::make_unique<TextCache>(renderer_, fonts);
}

ArtCanvas::~ArtCanvas() {
    // SDL textures die with their renderer, so the cache goes first; the renderer goes before the
    // surface it draws into.
    texts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void ArtCanvas::Clear(ui::Color c) {
    const SDL_Color s = Painter::ToSdl(c);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void ArtCanvas::RoundedRect(float x, float y, float w, float h, float radius, ui::Color fill,
                            ui::Color edge, float edgeWidth) {
    const auto points = RoundedOutline(x, y, w, h, radius);
    painter_->FillConvex(points, fill);
    if (edgeWidth > 0) painter_->Outline(points, edgeWidth, edge);
}

void ArtCanvas::Circle(float cx, float cy, float r, ui::Color fill, ui::Color edge,
                       float edgeWidth) {
    painter_->FillEllipse({cx, cy}, {r, r}, fill, 64);
    if (edgeWidth <= 0) return;
    std::vector<Vector2> ring;
    // 64 points match the count given to the fill, so edge and fill follow the same polygon. The
    // first point is not repeated at the end.
    for (int i = 0; i < 64; ++i) {
        const double a = 2 * std::numbers::pi * i / 64;
        ring.push_back(
            {cx + r * static_cast<float>(std::cos(a)), cy + r * static_cast<float>(std::sin(a))});
    }
    painter_->Outline(ring, edgeWidth, edge);
}

void ArtCanvas::Text(std::string_view text, float cx, float cy, int pixelSize, ui::Color color,
                     float maxWidth, bool bold) {
    // The colour is not part of the request; it is applied when the texture is drawn.
    const TextTexture& t =
        texts_->Get(text, pixelSize, bold, static_cast<int>(maxWidth), ui::TextAlign::Center);
    if (!t.texture) return;
    // The texture's measured size centres it: 100 x 40 at (128, 214) starts at (78, 194).
    const float x = cx - static_cast<float>(t.width) / 2, y = cy - static_cast<float>(t.height) / 2;
    painter_->Texture(t.texture,
                      {Vector2{x, y}, Vector2{x + static_cast<float>(t.width), y},
                       Vector2{x + static_cast<float>(t.width), y + static_cast<float>(t.height)},
                       Vector2{x, y + static_cast<float>(t.height)}},
                      {}, color);
}

bool ArtCanvas::SavePng(const std::string& path) {
    // SDL may still hold queued drawing commands; presenting flushes them into the surface before
    // it is saved.
    SDL_RenderPresent(renderer_);
    return IMG_SavePNG(surface_, path.c_str()) == 0;
}

ui::Color ArtCanvas::ColourOf(std::string_view name) {
    // FNV-1a: the same name gives the same colour on every machine.
    std::uint32_t h = 2166136261u;
    // Unsigned bytes matter for names outside ASCII, because plain char is signed on some
    // platforms and would change the hash.
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360) / 60.0f;
    // x rises and falls between the main colours. A hue of 90 degrees gives 1.5, so x is 0.5 and
    // sector 1 yields {0.5, 1, 0}, which ends as {0.70, 0.95, 0.45}.
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const auto* c = rgb[static_cast<int>(hue) % 6];
    return {0.45f + c[0] * 0.5f, 0.45f + c[1] * 0.5f, 0.45f + c[2] * 0.5f, 1};
}

}  // namespace vb
