#pragma once

#include <optional>
#include <string_view>

namespace vb::ui {

// A colour with alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // "#RRGGBB" or "#RRGGBBAA", as templates write colours.
    static std::optional<Color> FromHex(std::string_view hex);

    bool operator==(const Color&) const = default;
};

}  // namespace vb::ui
