#pragma once

#include <string>

#include "frontend/FontLocator.h"
#include "platform/ui/Color.h"

namespace vb {

// The stand-in pictures of the game until its art arrives: clean flat shapes with outlines
// and the name of what they show, one drawing per kind of picture.
class PlaceholderArt {
  public:
    explicit PlaceholderArt(FontChoice fonts) : fonts_(std::move(fonts)) {}

    // Each writes one PNG; false when it cannot be written.
    bool Head(const std::string& file, const std::string& name) const;
    // face picks the expression: 0 calm, 1 glad, 2 cross, 3 downcast.
    bool Portrait(const std::string& file, const std::string& name, int face) const;
    bool Chibi(const std::string& file, const std::string& name) const;
    bool Background(const std::string& file, const std::string& picture,
                    const std::string& title) const;
    bool AbilityIcon(const std::string& file, const std::string& name) const;
    // Buttons, panels, boxes and icons of the UI templates, shaped by their names.
    bool UiSprite(const std::string& file, const std::string& name) const;
    // A round badge showing a short text: the HUD's digits and record marks.
    bool Badge(const std::string& file, const std::string& text, ui::Color colour) const;

  private:
    FontChoice fonts_;
};

}  // namespace vb
