#pragma once

namespace vb {

class PlayerSessionDataManager;
struct AllyBaseData;

// Varaita (瓦萊塔): a higher toll, in money and popularity, for the owner.
class Varaita_AllyData {
  public:
    static void ApplyEffect(const AllyBaseData& ally, PlayerSessionDataManager& current,
                            bool apply);
    static void UseAbility();
};

}  // namespace vb
