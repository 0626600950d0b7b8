#pragma once

#include "frontend/Painter.h"

namespace vb {

class AllyFigures;
class BoardView;
class Letterbox;
class SpriteCache;

// Draws the allies who are at home beside their cores: the character's small full-body
// picture standing on the board with its shadow, or a plain figure in its place while the
// picture is not packaged.
class AllyFigureRenderer {
  public:
    AllyFigureRenderer(Painter& painter, SpriteCache& sprites)
        : painter_(painter), sprites_(sprites) {}

    // side: a square's side on the canvas, which sizes the figures.
    void Draw(const AllyFigures& figures, const BoardView& view, float side, const Letterbox& lb);

  private:
    Painter& painter_;
    SpriteCache& sprites_;
};

}  // namespace vb
