#pragma once

#include <memory>
#include <vector>

#include "game/events/core/FormAllianceEvent.h"

namespace vb {

class Board;
class CoreTileEventHandler;
class StageData;
class StageManager;
struct SquareAnswers;

// The district cores of a stage scene: gives every core its handler (the chamber's and the
// guild's their own kinds, each with the ally living in its region) and carries the
// alliance notification for the stage.
class CoreTileEvents {
  public:
    CoreTileEvents(Board& board, const StageData& stage, int max_allies);

    // Every core handler listens for the session load and answers through the screen's
    // answers (none: no panels).
    void Enable(StageManager& sm, const SquareAnswers& screen);
    void Disable();

    FormAllianceEvent& formAlliance() { return formAlliance_; }
    const std::vector<CoreTileEventHandler*>& Handlers() const { return handlers_; }

  private:
    std::vector<CoreTileEventHandler*> handlers_;
    FormAllianceEvent formAlliance_;
};

}  // namespace vb
