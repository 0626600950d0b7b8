/*
 * Holds the board's fixed look in two constant tables, one row per region and one per square kind,
 * and answers lookups by casting the enum value to a row index. The rows must therefore stay in
 * the order of their enums. Sprite names are built from the tables' art names, so editing one
 * changes which picture is asked for. No state is kept and no picture is loaded here.
 */
#include "frontend/BoardStyle.h"

#include <algorithm>

namespace vb {

namespace {

// Takes 0xRRGGBB and returns an opaque colour: 0x7FB65A gives 127/255, 182/255 and 90/255, about
// 0.50, 0.71 and 0.35.
constexpr ui::Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255,
            static_cast<float>((rgb >> 8) & 0xFF) / 255, static_cast<float>(rgb & 0xFF) / 255, 1};
}

// Indexed by Region: village green, merchants' amber, street terracotta, guild blue, upper
// town violet, the same hues as the board's pictures.
const std::array<RegionStyle, 6> kRegions{{
    {Hex(0x7FB65A), "村", RegionPattern::Dots, "Village"},      // SIYI_VILLAGE
    {Hex(0xE0A838), "商", RegionPattern::Stripes, "Commerce"},  // CHAMBER_OF_COMMERCE
    {Hex(0xCF7048), "街", RegionPattern::Diagonals, "Koyale"},  // KOYALE_ST
    {Hex(0x5A86C8), "公", RegionPattern::Checks, "Guild"},      // GUILD
    {Hex(0x9A6AC8), "上", RegionPattern::Cross, "Upper"},       // UPPER_TOWN
    {Hex(0xCFC8B6), "", RegionPattern::None, "None"},           // NONE
}};

// Indexed by TileType.
const std::array<KindStyle, 6> kKinds{{
    {Hex(0xEFEBE0), "", ""},                  // GENERAL_ELECTORAL: the region's colour instead
    {Hex(0xEFEBE0), "核心", "Core"},          // CORE: the region's colour, darker
    {Hex(0xE8B730), "總部", "HQ"},            // HEADQUARTER
    {Hex(0x2AA69A), "命運", "Destiny"},       // DESTINY
    {Hex(0x66707E), "監察", "Supervisor"},    // SUPERVISOR
    {Hex(0xA8302A), "龍谷", "DragonValley"},  // DRAGONVALLEY
}};

constexpr const char* kBoard = "Sprites/Board/";

// Every index but 1 counts as the user, -1 included, so a caller that must tell "no owner" apart
// has to check first, as BuildingSprite does.
const char* OwnerName(int owner) {
    return owner == 1 ? "Opponent" : "User";
}

}  // namespace

// A value outside the table gets the last row, so the neutral NONE row has to stay last. A
// negative value turns into a huge index and lands there too.
const RegionStyle& BoardStyle::Of(Region region) {
    const auto i = static_cast<std::size_t>(region);
    return kRegions[i < kRegions.size() ? i : kRegions.size() - 1];
}

// Here the fallback is row 0, whose label and art are empty.
const KindStyle& BoardStyle::Of(TileType type) {
    const auto i = static_cast<std::size_t>(type);
    return kKinds[i < kKinds.size() ? i : 0];
}

ui::Color BoardStyle::Candidate(int idx) {
    return idx == 1 ? Hex(0xD6312B) : Hex(0x1E63D6);
}

// Only vote banks and cores depend on the region: GENERAL_ELECTORAL in GUILD gives "Tile_Guild",
// while DESTINY gives "Tile_Destiny" in any region.
std::string BoardStyle::TopSprite(TileType type, Region region) {
    const std::string_view kind = Of(type).art, place = Of(region).art;
    if (type == TileType::GENERAL_ELECTORAL)
        return std::string(kBoard) + "Tile_" + std::string(place);
    if (type == TileType::CORE) return std::string(kBoard) + "Tile_Core_" + std::string(place);
    return std::string(kBoard) + "Tile_" + std::string(kind);
}

// Owner 0 at level 3 gives "Sprites/Board/Building_User_3". The level has no upper limit here.
std::string BoardStyle::BuildingSprite(int owner, int level) {
    if (owner < 0 || owner > 1 || level < 1) return {};
    return std::string(kBoard) + "Building_" + OwnerName(owner) + "_" + std::to_string(level);
}

std::string BoardStyle::LandmarkSprite(TileType type, Region region) {
    if (type == TileType::HEADQUARTER) return std::string(kBoard) + "Landmark_HQ";
    if (type != TileType::CORE) return {};
    return std::string(kBoard) + "Landmark_" + std::string(Of(region).art);
}

std::string BoardStyle::BadgeSprite(int owner) {
    return std::string(kBoard) + "Badge_" + OwnerName(owner);
}

// Factors above 1 lighten. Each channel stops at 1, so 0.8 times 1.5 gives 1, and alpha is kept.
ui::Color BoardStyle::Shade(ui::Color c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

}  // namespace vb
