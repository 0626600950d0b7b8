/*
 * Parses hex colours pair by pair into channels of 0..1, refusing the whole string when one pair
 * is bad.
 */
#include "platform/ui/Color.h"

#include <charconv>

namespace vb::ui {

namespace {

std::optional<float> Channel(std::string_view two_digits) {
    unsigned value = 0;
    const char* end = two_digits.data() + two_digits.size();
    auto [ptr, ec] = std::from_chars(two_digits.data(), end, value, 16);
    // Checking ptr refuses half-read pairs such as 1G.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return static_cast<float>(value) / 255.0f;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give i = 0 to 2, leaving alpha at 1; nine also fill alpha.
    for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        auto c = Channel(hex.substr(1 + i * 2, 2));
        if (!c) return std::nullopt;
        channels[i] = *c;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace vb::ui
