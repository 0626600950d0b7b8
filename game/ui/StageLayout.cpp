/*
 * Finds the centre point at which a panel opens in the board's room without running off the
 * canvas.
 */
#include "game/ui/StageLayout.h"

#include <algorithm>

namespace vb {

Vector2 StageLayout::PanelPosition(Vector2 size) {
    constexpr float kCanvasW = ui::UIModel::kWidth, kCanvasH = ui::UIModel::kHeight;
    if (size.x >= kCanvasW && size.y >= kCanvasH) return {0, 0};
    const Vector2 middle = RoomMiddle();
    const float roomTop = kCanvasH / 2 - kMarginTop;
    float y = size.y <= RoomSize().y ? middle.y : roomTop - size.y / 2;
    // Raises a tall panel until its bottom edge meets the canvas bottom, even if its top then
    // passes the room's top.
    y = std::max(y, size.y / 2 - kCanvasH / 2);
    // The room's middle is left of centre, at (90 - 360) / 2 = -135, so a wide panel is moved back
    // until both its sides fit.
    const float x = std::clamp(middle.x, size.x / 2 - kCanvasW / 2, kCanvasW / 2 - size.x / 2);
    return {x, y};
}

}  // namespace vb
