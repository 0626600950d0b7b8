#pragma once

#include "game/abilities/BaseAbility.h"

namespace vb {

// Two dice for the candidate's rolls while in effect.
class DoubleDiceAbility : public BaseAbility {
  public:
    using BaseAbility::BaseAbility;

    void UseAbility(int player_idx, bool endNextTurn) override;
    void EndAbilityEffect(int player_idx) override;
};

}  // namespace vb
