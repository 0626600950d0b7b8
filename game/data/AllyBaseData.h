#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/board/BoardTypes.h"
#include "game/data/CharacterDefinition.h"

namespace vb {

// Which ally class gives this ally its effect.
enum class AllyKind : std::int32_t { AURORA = 0, BELLIE = 1, BORUTO = 2, SHAUN = 3, VARAITA = 4 };

// Content names the kinds by their ally class.
inline constexpr std::array<std::string_view, 5> kAllyKindNames{
    "Aurora_AllyData", "Bellie_AllyData", "Boruto_AllyData", "Shaun_AllyData", "Varaita_AllyData"};
// The character each ally class stands for.
inline constexpr std::array<std::string_view, 5> kAllyCharacterNames{"奧蘿拉", "貝莉", "博魯多",
                                                                     "尚恩", "瓦萊塔"};

// An ally character as authored: who it is, where it lives and its factors. Each kind reads
// only its own factors (the others stay 1); AllyEffects applies them.
struct AllyBaseData {
    AllyKind _kind = AllyKind::AURORA;
    CharacterDefinition _character_definition;
    std::string _ability_info;
    Region _location_region = Region::NONE;

    // Aurora
    float _occupy_discount = 1;
    float _grab_discount = 1;
    // Aurora, Bellie
    float _upgrade_discount = 1;
    // Bellie
    float _loyalty_money_mul = 1;
    float _loyalty_pop_mul = 1;
    // Boruto, Varaita
    float cost_money_mul = 1;
    // Boruto
    float trespass_pop_discount = 1;
    // Shaun
    float grab_money_discount = 1;
    float grab_pop_multiplier = 1;
    // Varaita
    float cost_pop_mul = 1;

    const std::string& character_name() const { return _character_definition._character_name; }
    std::string Chibi_sprite_path() const { return _character_definition.Chibi_sprite_filename(); }
    std::string Head_sprite_path() const { return _character_definition.Head_sprite_filename(); }
    const std::array<std::string, 2>& Description() const {
        return _character_definition._description;
    }
    const std::string& AbilityInfo() const { return _ability_info; }
    Region LocationRegion() const { return _location_region; }

    // The factor an effect passes: itself to apply, its reciprocal to undo.
    static float Factor(float factor, bool apply) { return apply ? factor : 1.0f / factor; }
};

}  // namespace vb
