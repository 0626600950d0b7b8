#pragma once

#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Part.h"

namespace vb::ui {

enum class TextAlign { Left, Center, Right };

// The body face for the game's texts; the story face, with more character, for titles and
// dialogue.
enum class TextFace { Body, Story };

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
    TextFace face = TextFace::Body;
    // Labels let taps through to what lies under them unless told otherwise.
    bool raycastTarget = false;
};

}  // namespace vb::ui
