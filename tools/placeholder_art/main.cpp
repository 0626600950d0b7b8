// Writes the stand-in pictures the game's resource paths name, under assets/Sprites/:
// heads, chibis and portraits of the content's characters and of the story players' tables,
// the story backgrounds, the ability icons, and every sprite the UI templates use.
// Pictures already there are kept unless --force is given, so real art is never overwritten.
//
//   placeholder_art [--assets DIR] [--force]

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "frontend/FontLocator.h"
#include "tools/placeholder_art/PlaceholderArt.h"

namespace fs = std::filesystem;

namespace {

// The story player's portrait folders with the name each shows, and the extra heads of the
// opening dialogue's table.
const std::vector<std::pair<std::string, std::string>> kStoryPortraits{
    {"Sid", "岳希德"},
    {"Boruto", "博魯多"},
    {"Bellie", "貝莉"},
    {"Bale", "貝爾"},
    {"Dilan", "狄蘭"},
    {"Shaun", "尚恩"},
    {"Varaita", "瓦萊塔"},
    {"Aurora", "奧蘿拉"},
    {"Garuto", "加爾多"},
    {"Eistya_prisoner", "艾絲蒂亞"},
    {"Eistya_normal_eyeclosed", "艾絲蒂亞"},
    {"Eistya_elec", "艾絲蒂亞"},
    {"Eistya_normal", "艾絲蒂亞"},
    {"ShopManager", "店經理"},
    {"Nobles", "貴族"},
    {"Elders", "長老"},
    {"Adventurers", "冒險者"},
    {"Gangster", "混混"},
    {"Butler", "管家"}};
// The first part is the suffix after "Head_" in the file name, the second the name drawn on the
// picture.
const std::vector<std::pair<std::string, std::string>> kExtraHeads{{"Eistya", "艾絲蒂亞"},
                                                                   {"Other", "？"}};
// Expressions per portrait folder, numbered 0 to 3 to match the four that the face drawing knows.
constexpr int kFaces = 4;

// The story player's background table: picture, then the key it is written under.
const std::vector<std::pair<std::string, std::string>> kBackgrounds{
    {"bg_ForestRoad_dusk", "森林黃昏"},
    {"bg_hotel_night", "旅店夜晚"},
    {"bg_siyi", "希伊村"},
    {"bg_siyi_bar", "希伊村酒吧"},
    {"bg_boruto_home", "博魯多家"},
    {"bg_commerce", "麥塔倫商會"},
    {"bg_commerce_night", "麥塔倫商會夜晚"},
    {"bg_commerce_room", "商會辦公室"},
    {"bg_guild", "冒險者公會"},
    {"bg_guild_room", "公會辦公室"},
    {"bg_Varaita_home", "瓦萊塔家"},
    {"bg_Koyale", "科亞萊街"},
    {"bg_Varaita_room", "瓦萊塔辦公室"},
    {"bg_HQ", "競選總部"},
    {"bg_HQ_night", "競選總部夜晚"},
    {"bg_lower_town", "下城區"},
    {"bg_lower_town_night", "下城區夜晚"},
    {"bg_lower_town_market", "下城區市集"},
    {"bg_lower_town_market_night", "下城區市集夜晚"},
    {"bg_council", "議會"},
    {"bg_council_night", "議會夜晚"},
    {"bg_upper_town", "上城區"},
    {"bg_upper_town_centre", "上城區中心"},
    {"bg_upper_town_centre_night", "上城區中心夜晚"},
    {"bg_prison", "地牢"},
    {"bg_mansion_entrance", "洋館入口"},
    {"bg_mansion_room_night", "洋館房間"},
    {"bg_corridor", "長廊"},
    {"bg_gate", "城牆"},
    {"bg_Dilan_home", "狄蘭家"},
    {"bg_city_entrance", "城門"},
    {"bg_cafe", "咖啡座"},
    {"bg_country", "國家"},
    {"bg_country_night", "國家夜晚"},
    {"bg_dining_room", "豪宅餐廳"},
    {"bg_valley_night", "睡龍山麓"},
    {"bg_valley_dawn", "睡龍山麓清晨"}};

using Draw = std::function<bool(const std::string& file)>;

// A file that cannot be opened gives an empty string, not an error, so callers have to notice that
// themselves.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every "sprite" a template under Prefabs/ names.
std::set<std::string> TemplateSprites(const fs::path& prefabs) {
    std::set<std::string> sprites;
    // Iterating a missing directory would throw; without templates there are simply no sprites to
    // add.
    if (!fs::exists(prefabs)) return sprites;
    // The templates are searched as plain text, not parsed, so the key is found at any depth.
    // Group 1 is the value, and an empty value does not match.
    const std::regex sprite(R"re("sprite"\s*:\s*"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(prefabs)) {
        if (entry.path().extension() != ".json") continue;
        // The text needs a named variable because the regex iterators keep pointing into it during
        // the loop.
        const std::string text = ReadFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), sprite);
             it != std::sregex_iterator(); ++it)
            sprites.insert((*it)[1]);
    }
    return sprites;
}

// Resource path (without extension) to the drawing that makes it.
std::map<std::string, Draw> Targets(const fs::path& assets, const vb::PlaceholderArt& art) {
    // A later entry for the same path replaces an earlier one, so the order of the blocks below
    // sets their priority. The drawings are only stored here and run later in main. They hold art
    // by reference, so it must outlive the map, while names and numbers are copied because the
    // loop variables are gone by then.
    std::map<std::string, Draw> targets;
    // Comments in the JSON are accepted. An empty or malformed text throws, which happens before
    // any picture is written.
    const auto game =
        nlohmann::json::parse(ReadFile(assets / "data" / "game.json"), nullptr, true, true);
    auto portraitFolder = [&](const std::string& folder, const std::string& name) {
        for (int f = 0; f < kFaces; ++f) {
            // The folder name appears twice: "Sid" with face 2 becomes
            // Sprites/Characters/Portraits/Sid/Sid_2.
            targets[fmt::format("Sprites/Characters/Portraits/{0}/{0}_{1}", folder, f)] =
                [&art, name, f](const std::string& file) { return art.Portrait(file, name, f); };
        }
    };
    // A missing list counts as empty, so the fixed tables below are still drawn.
    for (const auto& c : game.value("_characters", nlohmann::json::array())) {
        const std::string name = c.value("_character_name", "");
        const std::string folder = c.value("character_portrait_folder", "");
        targets["Sprites/Characters/Heads/" + c.value("_head_sprite_filename", "")] =
            [&art, name](const std::string& file) { return art.Head(file, name); };
        targets["Sprites/Characters/Chibi/" + c.value("_chibi_sprite_filename", "")] =
            [&art, name](const std::string& file) { return art.Chibi(file, name); };
        targets[fmt::format("Sprites/Characters/Portraits/{}/{}", folder,
                            c.value("_main_portrait_sprite_filename", ""))] =
            [&art, name](const std::string& file) { return art.Portrait(file, name, 0); };
        // If the main portrait is named like one of the numbered faces, the numbered drawing
        // replaces it; for number 0 the two are the same.
        portraitFolder(folder, name);
    }
    // Run after the characters, so a folder found in both takes the name from the story table.
    for (const auto& [folder, name] : kStoryPortraits)
        portraitFolder(folder, name);
    for (const auto& [suffix, name] : kExtraHeads) {
        targets["Sprites/Characters/Heads/Head_" + suffix] = [&art, name](const std::string& file) {
            return art.Head(file, name);
        };
    }
    for (const auto& [picture, title] : kBackgrounds) {
        // The key is passed along with the title because its words choose the sky and its hash
        // shapes the houses; the title is just the text shown.
        targets["Sprites/StoryBG/" + picture] = [&art, picture, title](const std::string& file) {
            return art.Background(file, picture, title);
        };
    }
    for (const auto& a : game.value("_abilities", nlohmann::json::array())) {
        // The icon is already a full resource path, so no folder is put in front. Abilities that
        // share an icon end up as one entry.
        const std::string icon = a.value("_icon", "");
        if (!icon.empty())
            targets[icon] = [&art, icon](const std::string& file) {
                return art.AbilityIcon(file, icon);
            };
    }
    // Pictures the HUD switches to in code: the crystal count and the monster record.
    for (int n = 0; n <= 9; ++n) {
        targets[fmt::format("Sprites/UI/CrystalNum_{}", n)] = [&art, n](const std::string& file) {
            return art.Badge(file, std::to_string(n), {0.55f, 0.85f, 1, 1});
        };
    }
    // The text pointers refer to string literals, which last for the whole run, so the copies kept
    // in the drawings stay valid.
    struct Record {
        const char* state;
        const char* mark;
        vb::ui::Color colour;
    };
    for (const Record& r : {Record{"None", "－", {0.8f, 0.8f, 0.8f, 1}},
                            Record{"Failed", "敗", {0.95f, 0.45f, 0.4f, 1}},
                            Record{"Success", "勝", {0.5f, 0.85f, 0.45f, 1}}}) {
        targets[fmt::format("Sprites/UI/MonsterRecord_{}", r.state)] =
            [&art, r](const std::string& file) { return art.Badge(file, r.mark, r.colour); };
    }
    for (const std::string& sprite : TemplateSprites(assets / "Prefabs")) {
        // This block has to come last: a template may name a picture that already has a better
        // drawing, such as Sprites/UI/CrystalNum_3, and that one is kept.
        if (targets.contains(sprite)) continue;
        // The whole path is passed as the name, so folder words count too: a sprite under
        // Sprites/StoryBG/ that is not in the table contains "BG" and is drawn as a panel.
        targets[sprite] = [&art, sprite](const std::string& file) {
            return art.UiSprite(file, sprite);
        };
    }
    return targets;
}

}  // namespace

// Returns 2 for wrong arguments, 1 when the setup or at least one picture fails, and 0 otherwise.
int main(int argc, char** argv) {
    fs::path assets = VOTEBANK_ASSETS_DIR;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--force") {
            force = true;
        } else if (a == "--assets" && i + 1 < argc) {
            // The value is consumed here, so the loop does not read it as an option. "--assets" as
            // the last argument has no value and ends in the usage message.
            assets = argv[++i];
        } else {
            fmt::print(stderr, "usage: placeholder_art [--assets DIR] [--force]\n");
            return 2;
        }
    }
    const auto fonts = vb::FontLocator::Find();
    if (!fonts) {
        fmt::print(stderr, "placeholder_art: {}\n", vb::FontLocator::kMissingMessage);
        return 1;
    }
    // IMG_Init returns the set of formats that are ready, so the PNG bit is tested by itself.
    if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        fmt::print(stderr, "placeholder_art: {}\n", SDL_GetError());
        return 1;
    }
    const vb::PlaceholderArt art(*fonts);
    int written = 0, kept = 0, failed = 0;
    // The map is sorted by path, so pictures are handled in the same order on each run for the
    // same input.
    for (const auto& [path, draw] : Targets(assets, art)) {
        // The extension is appended to the string, so a dot within the resource name is left
        // alone.
        const fs::path file = assets / (path + ".png");
        if (!force && fs::exists(file)) {
            ++kept;
            continue;
        }
        // Saving a PNG does not create folders; for folders that exist this call changes nothing.
        fs::create_directories(file.parent_path());
        if (draw(file.string())) {
            ++written;
        } else {
            fmt::print(stderr, "placeholder_art: cannot write {}: {}\n", file.string(),
                       SDL_GetError());
            // A failed picture is counted and the loop goes on, so one bad path does not hold back
            // the rest.
            ++failed;
        }
    }
    fmt::print("placeholder_art: {} written, {} kept, {} failed\n", written, kept, failed);
    // Each canvas lives within a single drawing call, so its text cache is gone before the
    // libraries are shut down.
    IMG_Quit();
    TTF_Quit();
    return failed == 0 ? 0 : 1;
}
