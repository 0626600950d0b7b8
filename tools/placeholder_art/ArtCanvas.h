#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

#include "frontend/FontLocator.h"
#include "frontend/Painter.h"
#include "frontend/TextCache.h"

namespace vb {

// One picture being drawn, in pixels with the origin top left: flat shapes with outlines and
// text in the game's font, written out as a PNG.
class ArtCanvas {
  public:
    ArtCanvas(int width, int height, const FontChoice& fonts);
    ~ArtCanvas();
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Painter& painter() { return *painter_; }

    void Clear(ui::Color color);
    // A rect with rounded corners, filled, with an outline of the given width (0: none).
    void RoundedRect(float x, float y, float w, float h, float radius, ui::Color fill,
                     ui::Color edge, float edgeWidth);
    void Circle(float cx, float cy, float r, ui::Color fill, ui::Color edge, float edgeWidth);
    // Text centred on (cx, cy), wrapped at maxWidth.
    void Text(std::string_view text, float cx, float cy, int pixelSize, ui::Color color,
              float maxWidth, bool bold = true);
    bool SavePng(const std::string& path);

    // A stable colour for a name, bright enough to carry dark outlines and text.
    static ui::Color ColourOf(std::string_view name);

  private:
    int width_, height_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<TextCache> texts_;
};

}  // namespace vb
