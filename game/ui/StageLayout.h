#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/UIModel.h"

namespace vb {

// The stage screen's room for the board, in canvas points: below the status boxes, above the
// bottom edge, clear of the left edge and of the ability and roll buttons on the right. The
// board fills it and the square panels open in it, so neither hides the status boxes.
struct StageLayout {
    static constexpr float kMarginX = 90;
    static constexpr float kMarginRight = 360;
    static constexpr float kMarginTop = 290;
    static constexpr float kMarginBottom = 60;

    static constexpr Vector2 RoomMiddle() {
        return {(kMarginX - kMarginRight) / 2, (kMarginBottom - kMarginTop) / 2};
    }
    static constexpr Vector2 RoomSize() {
        return {ui::UIModel::kWidth - kMarginX - kMarginRight,
                ui::UIModel::kHeight - kMarginTop - kMarginBottom};
    }
    // Where a panel of this size opens: in the middle of the room; one taller than the room
    // hangs from the room's top, as far down as the canvas lets it. A panel that fills the
    // canvas stays in its middle.
    static Vector2 PanelPosition(Vector2 size);
};

}  // namespace vb
