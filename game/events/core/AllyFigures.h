#pragma once

#include <vector>

#include "game/stage/BoardObject.h"
#include "platform/events/Subscription.h"

namespace vb {

class CoreTileEventHandler;
class CoreTileEvents;
class StageManager;
struct AllyBaseData;

// The allies' figures on the board, one beside each core where an ally lives: the window
// draws them and the ally close-up looks at them. A figure stands at its core while its ally
// is at home and leaves the board while a candidate holds the ally.
class AllyFigures {
  public:
    // Where a figure stands from its core's centre: behind the square, clear of the pieces.
    static constexpr Vector3 kOffset{-0.3f, 0, 0.3f};

    struct Figure {
        const CoreTileEventHandler* core;
        const AllyBaseData* ally;
        // A child of the core's place on the board: its local position is the offset.
        const BoardObject* obj;
        bool shown = true;
    };

    // Makes the figures and hands each core handler its allyObj.
    explicit AllyFigures(CoreTileEvents& cores);
    AllyFigures(const AllyFigures&) = delete;
    AllyFigures& operator=(const AllyFigures&) = delete;

    // The figures follow the candidates' allies from each session load and alliance on.
    void Enable(StageManager& sm, CoreTileEvents& cores);
    void Disable();

    const std::vector<Figure>& Figures() const { return figures_; }
    // The board holds all the cores' places, each with its figure.
    const BoardObject& root() const { return root_; }
    // A figure's board position: its core's place plus its offset.
    static Vector3 Position(const Figure& figure);

  private:
    void Refresh();

    BoardObject root_{"Allies"};
    std::vector<Figure> figures_;
    StageManager* sm_ = nullptr;
    Subscription loaded_, alliance_;
};

}  // namespace vb
