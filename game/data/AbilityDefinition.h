#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// Which ability class fires this ability.
enum class AbilityKind : std::int32_t { DOUBLE_DICE = 0, FREE_DIRECTION = 1, SHIELD = 2 };

// Content names the kinds by their ability class.
inline constexpr std::array<std::string_view, 3> kAbilityKindNames{
    "DoubleDiceAbility", "FreeDirectionAbility", "ShieldAbility"};

// One ability as authored; the list order in the game data is the ability index.
struct AbilityDefinition {
    std::string _ability_name;  // also the key that ends an effect by name
    std::string _description;
    std::int32_t _max_CD = 1;
    std::int32_t _effective_turns = 1;
    std::string _icon;  // sprite resource path
    AbilityKind _kind = AbilityKind::DOUBLE_DICE;

    const std::string& Ability_name() const { return _ability_name; }
    const std::string& Description() const { return _description; }
    std::int32_t Max_CD() const { return _max_CD; }
    std::int32_t Effective_turns() const { return _effective_turns; }
    const std::string& Icon() const { return _icon; }
};

}  // namespace vb
