#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vb {

class Resources;

// One character a story script lists: the key, the name it speaks under and its faces.
class CharacterPortrait {
  public:
    // Loads every picture of the character's portrait folder; the key must be in
    // character_directory. An empty display name means the key.
    CharacterPortrait(std::string key, std::string display, const Resources& resources);

    std::string character_name;
    std::string display_name;
    // Picture resource paths; face n of a script is faces[n].
    std::vector<std::string> faces;

    void ChangeDisplayName(std::string name) { display_name = std::move(name); }
    // The picture of face n, or none.
    std::optional<std::string> Face(int n) const;

    static constexpr std::string_view kPortraitRoot = "Sprites/Characters/Portraits/";
    // Character key to portrait folder; several keys share a folder.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 24>
        character_directory{{
            {"岳希德", "Sid"},
            {"博魯多", "Boruto"},
            {"貝莉", "Bellie"},
            {"貝爾", "Bale"},
            {"狄蘭", "Dilan"},
            {"尚恩", "Shaun"},
            {"瓦萊塔", "Varaita"},
            {"艾絲蒂亞(縫眼囚服)", "Eistya_prisoner"},
            {"艾絲蒂亞(縫眼正常服)", "Eistya_normal_eyeclosed"},
            {"艾絲蒂亞(選舉)", "Eistya_elec"},
            {"艾絲蒂亞", "Eistya_normal"},
            {"奧蘿拉", "Aurora"},
            {"加爾多", "Garuto"},
            {"店經理", "ShopManager"},
            {"貴族A", "Nobles"},
            {"貴族B", "Nobles"},
            {"貴族C", "Nobles"},
            {"長老A", "Elders"},
            {"長老B", "Elders"},
            {"冒險者A", "Adventurers"},
            {"冒險者B", "Adventurers"},
            {"混混A", "Gangster"},
            {"管家", "Butler"},
            {"大長老庫爾多", "Elders"},
        }};
    // The folder of a key, or none for a key the table lacks.
    static std::optional<std::string_view> Folder(std::string_view key);
};

}  // namespace vb
