/*
 * Ties the background names used in story scripts to picture resources through a fixed table. Each
 * StoryBG stands for one listed background, while Picture answers for a key without building an
 * object. A caller with an unchecked key asks Picture first, because the constructor expects a key
 * that the table has.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vb {

// One background a story script lists.
class StoryBG {
  public:
    // The key must be in bg_directory.
    explicit StoryBG(std::string key);

    // Both strings are the object's own, so it doesn't depend on the script text staying alive.
    std::string bg_name;
    std::string sprite;  // picture resource path

    // Table entries are bare names without this folder, as in "國家" with "bg_country_day". The
    // array's length is written out, so a new row needs 37 raised too; a length beyond the rows
    // would add entries with empty keys.
    static constexpr std::string_view kBGRoot = "Sprites/StoryBG/";
    // Background key to picture.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 37> bg_directory{{
        {"森林黃昏", "bg_ForestRoad_dusk"},
        {"旅店夜晚", "bg_hotel_night"},
        {"希伊村", "bg_siyi"},
        {"希伊村酒吧", "bg_siyi_bar"},
        {"博魯多家", "bg_boruto_home"},
        {"麥塔倫商會", "bg_commerce"},
        {"麥塔倫商會夜晚", "bg_commerce_night"},
        {"商會辦公室", "bg_commerce_room"},
        {"冒險者公會", "bg_guild"},
        {"公會辦公室", "bg_guild_room"},
        {"瓦萊塔家", "bg_Varaita_home"},
        {"科亞萊街", "bg_Koyale"},
        {"瓦萊塔辦公室", "bg_Varaita_room"},
        {"競選總部", "bg_HQ"},
        {"競選總部夜晚", "bg_HQ_night"},
        {"下城區", "bg_lower_town"},
        {"下城區夜晚", "bg_lower_town_night"},
        {"下城區市集", "bg_lower_town_market"},
        {"下城區市集夜晚", "bg_lower_town_market_night"},
        {"議會", "bg_council"},
        {"議會夜晚", "bg_council_night"},
        {"上城區", "bg_upper_town"},
        {"上城區中心", "bg_upper_town_centre"},
        {"上城區中心夜晚", "bg_upper_town_centre_night"},
        {"地牢", "bg_prison"},
        {"洋館入口", "bg_mansion_entrance"},
        {"洋館房間", "bg_mansion_room_night"},
        {"長廊", "bg_corridor"},
        {"城牆", "bg_gate"},
        {"狄蘭家", "bg_Dilan_home"},
        {"城門", "bg_city_entrance"},
        {"咖啡座", "bg_cafe"},
        {"國家", "bg_country_day"},
        {"國家夜晚", "bg_country_night"},
        {"豪宅餐廳", "bg_dining_room"},
        {"睡龍山麓", "bg_valley_night"},
        {"睡龍山麓清晨", "bg_valley_dawn"},
    }};
    // The picture of a key, or none for a key the table lacks.
    static std::optional<std::string_view> Picture(std::string_view key);
};

}  // namespace vb
