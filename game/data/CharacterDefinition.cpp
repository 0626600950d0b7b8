/*
 * Joins a fixed folder prefix with the authored file name; the portrait path also puts the
 * character's own folder and a "/" between the two.
 */
#include "game/data/CharacterDefinition.h"

namespace vb {

std::string CharacterDefinition::Chibi_sprite_filename() const {
    return std::string(_chibi_sprite_prefix) + _chibi_sprite_filename;
}

std::string CharacterDefinition::Head_sprite_filename() const {
    return std::string(_head_sprite_prefix) + _head_sprite_filename;
}

std::string CharacterDefinition::Main_portrait_sprite_filename() const {
    return std::string(_portrait_sprite_prefix) + character_portrait_folder + "/" +
           _main_portrait_sprite_filename;
}

}  // namespace vb
