#pragma once

namespace vb {

class PlayerSessionDataManager;
struct AllyBaseData;

// Bellie (貝莉): cheaper upgrades and a costlier grab for the rival in her region.
class Bellie_AllyData {
  public:
    static void ApplyEffect(const AllyBaseData& ally, PlayerSessionDataManager& current,
                            bool apply);
    static void UseAbility();
};

}  // namespace vb
