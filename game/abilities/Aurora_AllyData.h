#pragma once

namespace vb {

class PlayerSessionDataManager;
struct AllyBaseData;

// Aurora (奧蘿拉): cheaper occupying, grabbing and upgrading in her region.
class Aurora_AllyData {
  public:
    static void ApplyEffect(const AllyBaseData& ally, PlayerSessionDataManager& current,
                            bool apply);
    static void UseAbility();
};

}  // namespace vb
