#include "frontend/CameraTouchFeed.h"

#include <algorithm>

#include "platform/ui/UIModel.h"

namespace vb {

namespace {

Vector2 ToScreen(Vector2 canvas, Vector2 shift) {
    return {canvas.x - shift.x + ui::UIModel::kWidth / 2,
            canvas.y - shift.y + ui::UIModel::kHeight / 2};
}

}  // namespace

std::vector<CameraTouch> CameraTouchFeed::Frame(const std::vector<GestureTracker::Touch>& touches,
                                                Vector2 shift) {
    std::vector<CameraTouch> frame;
    std::vector<std::pair<GestureTracker::PointerId, Vector2>> now;
    for (const auto& touch : touches) {
        if (touch.startedOnUI) continue;
        const Vector2 at = ToScreen(touch.position, shift);
        const auto last = std::find_if(last_.begin(), last_.end(),
                                       [&](const auto& l) { return l.first == touch.id; });
        // A pointer new this frame has not moved yet.
        const Vector2 from = last == last_.end() ? at : last->second;
        frame.push_back({at, {at.x - from.x, at.y - from.y}});
        now.emplace_back(touch.id, at);
    }
    last_ = std::move(now);
    return frame;
}

std::vector<CameraTouch> CameraTouchFeed::Wheel(Vector2 point, float ratio, Vector2 shift) {
    // A still finger on the point and another one that moves away from it (or towards it).
    constexpr float kReach = 200;
    const Vector2 at = ToScreen(point, shift);
    const Vector2 second{at.x + kReach, at.y};
    return {{at, {0, 0}}, {second, {kReach - kReach / ratio, 0}}};
}

}  // namespace vb
