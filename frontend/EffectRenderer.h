#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "frontend/Painter.h"

namespace vb {

class BoardObject;
class Letterbox;

// Draws the board's effects from their names: the bursts over a square that has just been
// occupied, upgraded or grabbed, and the marks round a piece while an ability holds (the
// shield's ring, the double dice, the free direction's arrows). An effect's age is counted
// from the first frame it is drawn in; one no longer drawn is forgotten.
class EffectRenderer {
  public:
    explicit EffectRenderer(Painter& painter) : painter_(painter) {}

    void BeginFrame(double time);
    // One effect centred on a canvas point, sized by the board's square side (canvas units).
    void Draw(const BoardObject& fx, Vector2 centre, float side, const Letterbox& lb);
    void EndFrame();

  private:
    struct Seen {
        double born = 0;
        bool drawn = false;
    };
    using Key = std::pair<const BoardObject*, std::uint64_t>;

    // How far the effect has played, 0 to 1, and its age in seconds.
    double Age(const BoardObject& fx);
    void Burst(Vector2 c, float s, double t, ui::Color colour, bool rising, const Letterbox& lb);
    void Ring(Vector2 c, float s, double age, const Letterbox& lb);
    void TwinDice(Vector2 c, float s, double age, const Letterbox& lb);
    void Arrows(Vector2 c, float s, double age, const Letterbox& lb);

    Painter& painter_;
    double time_ = 0;
    std::map<Key, Seen> seen_;
};

}  // namespace vb
