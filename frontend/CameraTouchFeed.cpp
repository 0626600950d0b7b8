#include "frontend/CameraTouchFeed.h"

#include <algorithm>

namespace vb {

namespace {

CameraTouch Touch(Vector2 from, Vector2 to, const BoardView& view, const Camera& camera) {
    const Vector2 a = view.CameraScreen(from, camera), b = view.CameraScreen(to, camera);
    return {b, {b.x - a.x, b.y - a.y}};
}

}  // namespace

std::vector<CameraTouch> CameraTouchFeed::Frame(const std::vector<GestureTracker::Touch>& touches,
                                                const BoardView& view, const Camera& camera) {
    std::vector<CameraTouch> frame;
    std::vector<std::pair<GestureTracker::PointerId, Vector2>> now;
    for (const auto& touch : touches) {
        if (touch.startedOnUI) continue;
        const auto last = std::find_if(last_.begin(), last_.end(),
                                       [&](const auto& l) { return l.first == touch.id; });
        // A pointer new this frame has not moved yet.
        const Vector2 from = last == last_.end() ? touch.position : last->second;
        frame.push_back(Touch(from, touch.position, view, camera));
        now.emplace_back(touch.id, touch.position);
    }
    last_ = std::move(now);
    return frame;
}

std::vector<CameraTouch> CameraTouchFeed::Wheel(Vector2 point, float ratio, const BoardView& view,
                                                const Camera& camera) {
    // A still finger on the point and another one that moves away from it (or towards it).
    constexpr float kReach = 200;
    return {Touch(point, point, view, camera),
            Touch({point.x + kReach / ratio, point.y}, {point.x + kReach, point.y}, view, camera)};
}

}  // namespace vb
