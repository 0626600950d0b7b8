#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/events/Event.h"
#include "platform/math/Vector2.h"

namespace vb {

// Turns pointer downs, moves and ups (the mouse and every finger, in canvas points) into
// taps and the drag and pinch feed the board cameras read. One pointer that stays within
// kTapSlop of where it went down and comes up is a tap; once it moves further it is a drag
// until it comes up. Two pointers are a pinch: each move reports the distance ratio against
// the previous move and the turn of the line between them. A second finger turns a tap
// into a pinch, and taps never come out of a pinch.
class GestureTracker {
  public:
    using PointerId = std::int64_t;
    static constexpr float kTapSlop = 16;

    struct Touch {
        PointerId id;
        Vector2 position;
        Vector2 previous;  // at the previous move (or the down)
        bool startedOnUI;  // the down landed on something of the UI that catches taps
    };

    void Down(PointerId id, Vector2 point, bool onUI);
    void Move(PointerId id, Vector2 point);
    void Up(PointerId id, Vector2 point);
    // The window lost the pointers (focus lost, touches cancelled).
    void CancelAll();

    // The touches now down, oldest first.
    const std::vector<Touch>& Touches() const { return touches_; }

    Event<Vector2> OnTap;
    // (movement since the last drag report, pointer position, started on the UI).
    Event<Vector2, Vector2, bool> OnDrag;
    // A drag has ended: its pointer came up or the pointers were lost.
    Event<> OnDragEnd;
    // (centre, distance now / distance before, turn in degrees counter-clockwise).
    Event<Vector2, float, float> OnPinch;

  private:
    Touch* Find(PointerId id);
    void ReportPinch(const Touch& moved, Vector2 before);
    void EndDrag();

    std::vector<Touch> touches_;
    std::optional<Vector2> tap_start_;  // while the only pointer may still be a tap
    bool dragging_ = false;
};

}  // namespace vb
