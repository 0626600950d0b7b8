#pragma once

#include "game/abilities/BaseAbility.h"

namespace vb {

// The next stop on the rival's square costs no toll and offers the grab instead. Content
// names it "鋼鐵X粉": spending it ends the ability of that name.
class ShieldAbility : public BaseAbility {
  public:
    using BaseAbility::BaseAbility;

    void UseAbility(int player_idx, bool endNextTurn) override;
    void EndAbilityEffect(int player_idx) override;
};

}  // namespace vb
