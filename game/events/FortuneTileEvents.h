#pragma once

namespace vb {

class Board;
class Random;
class StageManager;
struct SquareAnswers;

// The squares of fortune of a stage scene, destiny, supervisor and dragon valley: gives each
// its handler and attaches the handlers to the stage.
class FortuneTileEvents {
  public:
    // random draws the destiny events and results.
    FortuneTileEvents(Board& board, Random& random);

    // Every handler listens for the session load and answers through the screen's answers
    // (none: no panels).
    void Enable(StageManager& sm, const SquareAnswers& screen);

  private:
    Board& board_;
};

}  // namespace vb
