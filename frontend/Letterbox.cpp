/*
 * Maps points between the canvas, renderer pixels and window points. The constructor works out one
 * scale and offset, and the conversions only read them. Window points pass through pixels in both
 * directions, so the bars and HiDPI ratio are handled alike each way.
 */
#include "frontend/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIModel.h"

namespace vb {

using ui::UIModel;

Letterbox::Letterbox(Vector2 window, Vector2 pixels) : window_(window), pixels_(pixels) {
    // A minimised window reports 0 x 0; keep the maps invertible.
    pixels_.x = std::max(pixels_.x, 1.0f);
    pixels_.y = std::max(pixels_.y, 1.0f);
    window_.x = std::max(window_.x, 1.0f);
    window_.y = std::max(window_.y, 1.0f);
    // The tighter side sets the scale: 1920x1200 pixels give min(1, 1.11) = 1 and an offset of (0,
    // 60), a bar above and below.
    scale_ = std::min(pixels_.x / UIModel::kWidth, pixels_.y / UIModel::kHeight);
    offset_ = {(pixels_.x - UIModel::kWidth * scale_) / 2,
               (pixels_.y - UIModel::kHeight * scale_) / 2};
}

Vector2 Letterbox::ToPixels(Vector2 canvas) const {
    return {offset_.x + (canvas.x + UIModel::kWidth / 2) * scale_,
            offset_.y + (UIModel::kHeight / 2 - canvas.y) * scale_};
}

ui::Affine2D Letterbox::CanvasToPixels() const {
    const Vector2 origin = ToPixels({0, 0});
    // The negative y scale turns the canvas's upward y into downward pixels.
    return {scale_, 0, 0, -scale_, origin.x, origin.y};
}

Vector2 Letterbox::CanvasToWindow(Vector2 canvas) const {
    const Vector2 pixel = ToPixels(canvas);
    return {pixel.x * window_.x / pixels_.x, pixel.y * window_.y / pixels_.y};
}

Vector2 Letterbox::WindowToCanvas(Vector2 window) const {
    const Vector2 pixel{window.x * pixels_.x / window_.x, window.y * pixels_.y / window_.y};
    return {(pixel.x - offset_.x) / scale_ - UIModel::kWidth / 2,
            UIModel::kHeight / 2 - (pixel.y - offset_.y) / scale_};
}

Vector2 Letterbox::NormalizedToCanvas(Vector2 normalized) const {
    return WindowToCanvas({normalized.x * window_.x, normalized.y * window_.y});
}

Letterbox Letterbox::Shifted(Vector2 by) const {
    Letterbox moved = *this;
    // Only the offset moves, so the window conversions of the copy shift too.
    moved.offset_ = {offset_.x + by.x, offset_.y + by.y};
    return moved;
}

bool Letterbox::OnCanvas(Vector2 canvas) {
    return std::abs(canvas.x) <= UIModel::kWidth / 2 && std::abs(canvas.y) <= UIModel::kHeight / 2;
}

}  // namespace vb
