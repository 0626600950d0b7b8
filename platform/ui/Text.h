#pragma once

#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Part.h"

namespace vb::ui {

enum class TextAlign { Left, Center, Right };

// A UTF-8 label drawn inside its node's rect.
class Text : public Part {
  public:
    static constexpr const char* kKind = "Text";
    using Part::Part;

    std::string text;
    float fontSize = 32;
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // Labels let taps through to what lies under them unless told otherwise.
    bool raycastTarget = false;
};

}  // namespace vb::ui
