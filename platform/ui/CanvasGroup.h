#pragma once

#include "platform/ui/Part.h"

namespace vb::ui {

// Settings shared by a whole subtree: fading, and input switched off together.
class CanvasGroup : public Part {
  public:
    static constexpr const char* kKind = "CanvasGroup";
    using Part::Part;

    float alpha = 1;
    // False: no button of the subtree can be pressed.
    bool interactable = true;
    // False: taps pass through the subtree.
    bool blocksRaycasts = true;
};

}  // namespace vb::ui
