#pragma once

#include "platform/ui/Part.h"

namespace vb::ui {

// Marks a layer: a root of the UI model, or a node lifted out of its parent's layer.
class Canvas : public Part {
  public:
    static constexpr const char* kKind = "Canvas";
    using Part::Part;

    // Higher layers are drawn over lower ones and take taps first.
    int sortingOrder = 0;
    // On a node below a root: draw this subtree in its own layer at sortingOrder
    // (how a tutorial raises a highlighted control above its mask).
    bool overrideSorting = false;
};

}  // namespace vb::ui
