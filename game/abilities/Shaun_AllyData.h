#pragma once

#include <string_view>

namespace vb {

class PlayerSessionDataManager;
struct AllyBaseData;

// Shaun (尚恩): a cheaper grab in his region. He also counts by name: a crusader allied with
// him keeps no failed monster record, and the opponent scores monsters by him.
class Shaun_AllyData {
  public:
    static constexpr std::string_view kCharacterName = "尚恩";

    static void ApplyEffect(const AllyBaseData& ally, PlayerSessionDataManager& current,
                            bool apply);
    static void UseAbility();
    // Whether P holds Shaun now.
    static bool IsAllyOf(const PlayerSessionDataManager& P);
};

}  // namespace vb
