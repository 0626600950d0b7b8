#pragma once

namespace vb {

class PlayerSessionDataManager;
struct AllyBaseData;

// Boruto (博魯多): a higher toll for the owner and a smaller popularity loss on a toll.
class Boruto_AllyData {
  public:
    static void ApplyEffect(const AllyBaseData& ally, PlayerSessionDataManager& current,
                            bool apply);
    static void UseAbility();
};

}  // namespace vb
