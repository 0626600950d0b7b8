#pragma once

#include "game/abilities/BaseAbility.h"

namespace vb {

// The next move may go any way, the way back included: the previous square is forgotten.
// Its effect ends by itself with the move, so ending it does nothing.
class FreeDirectionAbility : public BaseAbility {
  public:
    using BaseAbility::BaseAbility;

    void UseAbility(int player_idx, bool endNextTurn) override;
};

}  // namespace vb
