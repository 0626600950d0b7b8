#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vb {

// A character of the game: names and the pictures that show it.
struct CharacterDefinition {
    static constexpr std::string_view _chibi_sprite_prefix = "Sprites/Characters/Chibi/";
    static constexpr std::string_view _portrait_sprite_prefix = "Sprites/Characters/Portraits/";
    static constexpr std::string_view _head_sprite_prefix = "Sprites/Characters/Heads/";

    std::string _character_name;
    std::string character_portrait_folder;
    std::string _chibi_sprite_filename;
    std::string _head_sprite_filename;
    std::string _main_portrait_sprite_filename;
    std::array<std::string, 2> _description;

    const std::string& Character_name() const { return _character_name; }
    // Resource paths (without extension), despite the names.
    std::string Chibi_sprite_filename() const;
    std::string Head_sprite_filename() const;
    std::string Main_portrait_sprite_filename() const;
    const std::array<std::string, 2>& Description() const { return _description; }
};

}  // namespace vb
