#include "frontend/BoardStyle.h"

#include <algorithm>

namespace vb {

namespace {

constexpr ui::Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255,
            static_cast<float>((rgb >> 8) & 0xFF) / 255, static_cast<float>(rgb & 0xFF) / 255, 1};
}

// Indexed by Region; soft fills, far from the candidates' strong blue and red.
const std::array<RegionStyle, 6> kRegions{{
    {Hex(0x9CCB6B), "村", RegionPattern::Dots},       // SIYI_VILLAGE
    {Hex(0xF2C14E), "商", RegionPattern::Stripes},    // CHAMBER_OF_COMMERCE
    {Hex(0x86C5E8), "街", RegionPattern::Diagonals},  // KOYALE_ST
    {Hex(0xC9A27E), "公", RegionPattern::Checks},     // GUILD
    {Hex(0xC7A0DA), "上", RegionPattern::Cross},      // UPPER_TOWN
    {Hex(0xDAD5C8), "", RegionPattern::None},         // NONE
}};

// Indexed by TileType.
const std::array<KindStyle, 6> kKinds{{
    {Hex(0xEFEBE0), ""},      // GENERAL_ELECTORAL: the region's colour instead
    {Hex(0xEFEBE0), "核心"},  // CORE: the region's colour, darker
    {Hex(0xE8B730), "總部"},  // HEADQUARTER
    {Hex(0x9C7BD0), "命運"},  // DESTINY
    {Hex(0x5C6068), "監察"},  // SUPERVISOR
    {Hex(0x6F8F5C), "龍谷"},  // DRAGONVALLEY
}};

}  // namespace

const RegionStyle& BoardStyle::Of(Region region) {
    const auto i = static_cast<std::size_t>(region);
    return kRegions[i < kRegions.size() ? i : kRegions.size() - 1];
}

const KindStyle& BoardStyle::Of(TileType type) {
    const auto i = static_cast<std::size_t>(type);
    return kKinds[i < kKinds.size() ? i : 0];
}

ui::Color BoardStyle::Candidate(int idx) {
    return idx == 1 ? Hex(0xD6312B) : Hex(0x1E63D6);
}

ui::Color BoardStyle::Shade(ui::Color c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

}  // namespace vb
