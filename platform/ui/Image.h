#pragma once

#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Part.h"

namespace vb::ui {

// A picture (by resource path; none draws a plain rect of the colour) filling its node's rect.
class Image : public Part {
  public:
    static constexpr const char* kKind = "Image";
    using Part::Part;

    std::string sprite;
    Color color;
    // Share of the picture drawn, from the left, for progress bars.
    float fillAmount = 1;
    // Catches taps, so a full-screen image blocks whatever lies under it.
    bool raycastTarget = true;
};

}  // namespace vb::ui
