/*
 * Turns pointers going down, moving and up into taps, drags and pinches. A lone touch stays a
 * possible tap until it strays beyond the slop, which makes it a drag, or a second touch arrives;
 * with two or more down, moves are reported as pinches.
 */
#include "frontend/GestureTracker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vb {

namespace {

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float AngleDegrees(Vector2 from, Vector2 to) {
    return static_cast<float>(std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi);
}

}  // namespace

// The pointer leads into touches_ and is invalid once a touch is added or removed.
GestureTracker::Touch* GestureTracker::Find(PointerId id) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

void GestureTracker::Down(PointerId id, Vector2 point, bool onUI) {
    if (Find(id)) return;
    touches_.push_back({id, point, point, onUI});
    if (touches_.size() == 1) {
        tap_start_ = point;
        dragging_ = false;
    } else {
        // dragging_ is kept, so a drag begun earlier goes on when one finger is left; without one,
        // the remaining finger does nothing.
        tap_start_.reset();
    }
}

void GestureTracker::Move(PointerId id, Vector2 point) {
    Touch* touch = Find(id);
    if (!touch || point == touch->position) return;
    const Vector2 before = touch->position;
    touch->previous = before;
    touch->position = point;
    if (touches_.size() >= 2) {
        ReportPinch(*touch, before);
        return;
    }
    if (tap_start_ && Distance(*tap_start_, point) > kTapSlop) {
        // The first report carries the whole way from the down.
        const Vector2 start = *tap_start_;
        tap_start_.reset();
        dragging_ = true;
        OnDrag.Invoke(Vector2{point.x - start.x, point.y - start.y}, point, touch->startedOnUI);
        return;
    }
    if (dragging_) {
        OnDrag.Invoke(Vector2{point.x - before.x, point.y - before.y}, point, touch->startedOnUI);
    }
}

void GestureTracker::ReportPinch(const Touch& moved, Vector2 before) {
    // The line between the first two touches, before and after this move.
    const Touch& a = touches_[0];
    const Touch& b = touches_[1];
    // A third finger does not affect the pinch.
    if (&moved != &a && &moved != &b) return;
    const Vector2 a_before = &moved == &a ? before : a.position;
    const Vector2 b_before = &moved == &b ? before : b.position;
    const float was = Distance(a_before, b_before);
    const float now = Distance(a.position, b.position);
    if (was <= 0 || now <= 0) return;
    const Vector2 centre{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2};
    float turn = AngleDegrees(a.position, b.position) - AngleDegrees(a_before, b_before);
    // Takes the short way round: from 179 to -179 degrees is -358, reported as 2.
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    OnPinch.Invoke(centre, now / was, turn);
}

void GestureTracker::Up(PointerId id, Vector2 point) {
    Touch* touch = Find(id);
    if (!touch) return;
    // The last stretch is handled first, so a release far from the start ends as a drag, not a
    // tap.
    Move(id, point);
    const bool tap = tap_start_.has_value() && touches_.size() == 1;
    // Removed before the callbacks, so their handlers see only the touches still down.
    std::erase_if(touches_, [&](const Touch& t) { return t.id == id; });
    tap_start_.reset();
    if (touches_.empty()) EndDrag();
    if (tap) OnTap.Invoke(point);
}

void GestureTracker::CancelAll() {
    touches_.clear();
    tap_start_.reset();
    EndDrag();
}

void GestureTracker::EndDrag() {
    if (!dragging_) return;
    // Cleared before the call, so each drag ends once.
    dragging_ = false;
    OnDragEnd.Invoke();
}

}  // namespace vb
