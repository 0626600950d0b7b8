#pragma once

#include <string_view>

namespace vb {

class PlayerSessionDataManager;

// One candidate's abilities during a stage.
class AbilityCtrl {
  public:
    explicit AbilityCtrl(PlayerSessionDataManager& pm) : PM(pm) {}

    PlayerSessionDataManager& PM;

    // Ends the effect of every ability named abilityName; the effect turns stay as they are.
    void EndAbilityEffect(std::string_view abilityName);
    void EndAbilityEffect(int idx);
};

}  // namespace vb
