#pragma once

namespace vb {

struct DestinyBaseEvent;
class Random;

// Draws which result of a destiny event a candidate gets.
class DestinyResultDetermine {
  public:
    // 0 or 1 for the accept (or reject) list; -1 when the drawn result cannot be shown, or
    // (logged) when the list has no result that player_idx could ever draw.
    static int ResultDetermine(const DestinyBaseEvent& _selected_event, bool accept, int player_idx,
                               Random& random);

  private:
    static bool CanDraw(const DestinyBaseEvent& e, bool accept, float p, int player_idx);
};

}  // namespace vb
