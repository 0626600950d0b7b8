#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/math/Vector2.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Color.h"

namespace vb {

// A quad's corners in renderer pixels: top left, top right, bottom right, bottom left.
using Quad = std::array<Vector2, 4>;

// Texture coordinates of a quad: left, top, right, bottom (0..1).
struct UVRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Flat and textured shapes in renderer pixels, all through SDL_RenderGeometry so that
// rotated and scaled rects cost the same as plain ones.
class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* renderer() const { return renderer_; }

    // What a run of drawing covers (renderer pixels, with a pixel to spare) and a digest of
    // every shape, colour and picture in it.
    struct Trace {
        SDL_Rect bounds{0, 0, 0, 0};
        std::uint64_t digest = kSeed;
    };
    static constexpr std::uint64_t kSeed = 14695981039346656037ull;
    // From BeginTrace to EndTrace nothing is drawn: the shapes are only traced.
    void BeginTrace();
    Trace EndTrace();
    // Adds what a picture shows (a text's words) to the trace's digest.
    void Note(std::string_view what, float size);

    // The rect from -size/2 to +size/2 of a local space, mapped to pixels.
    static Quad RectQuad(const ui::Affine2D& toPixels, Vector2 min, Vector2 max);

    void Fill(const Quad& quad, ui::Color color);
    void Texture(SDL_Texture* texture, const Quad& quad, UVRect uv, ui::Color tint);
    // A convex polygon, as a fan from its first point.
    void FillConvex(std::span<const Vector2> points, ui::Color color);
    void FillEllipse(Vector2 centre, Vector2 radii, ui::Color color, int segments = 24);
    // A closed outline of the given width, centred on the points.
    void Outline(std::span<const Vector2> points, float width, ui::Color color);
    void Line(Vector2 a, Vector2 b, float width, ui::Color color);

    static SDL_Color ToSdl(ui::Color c);
    // The rectangle a quad is when it is one, upright.
    static std::optional<SDL_FRect> AxisAligned(const Quad& q);

  private:
    void Mark(std::span<const Vector2> points, SDL_Color color, const void* texture);
    void Mix(const void* data, std::size_t size);

    // The rect of a quad that is upright and not mirrored.

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool tracing_ = false;
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    std::uint64_t digest_ = kSeed;
};

}  // namespace vb
