/*
 * Passes an ally's effect or ability on to the static functions of the class that matches _kind. A
 * new kind needs a case in both switches; a value outside the enum does nothing.
 */
#include "game/abilities/AllyBaseData.h"

#include "game/abilities/Aurora_AllyData.h"
#include "game/abilities/Bellie_AllyData.h"
#include "game/abilities/Boruto_AllyData.h"
#include "game/abilities/Shaun_AllyData.h"
#include "game/abilities/Varaita_AllyData.h"

namespace vb {

// Each apply needs one matching undo with unchanged factors: 0.8 is undone by 1 / 0.8 = 1.25,
// which brings the product back to 1 up to rounding. A factor of 0 has no usable reciprocal.
void AllyBaseData::ApplyEffect(PlayerSessionDataManager& current, bool apply) const {
    switch (_kind) {
        case AllyKind::AURORA:
            return Aurora_AllyData::ApplyEffect(*this, current, apply);
        case AllyKind::BELLIE:
            return Bellie_AllyData::ApplyEffect(*this, current, apply);
        case AllyKind::BORUTO:
            return Boruto_AllyData::ApplyEffect(*this, current, apply);
        case AllyKind::SHAUN:
            return Shaun_AllyData::ApplyEffect(*this, current, apply);
        case AllyKind::VARAITA:
            return Varaita_AllyData::ApplyEffect(*this, current, apply);
    }
}

void AllyBaseData::UseAbility() const {
    switch (_kind) {
        case AllyKind::AURORA:
            return Aurora_AllyData::UseAbility();
        case AllyKind::BELLIE:
            return Bellie_AllyData::UseAbility();
        case AllyKind::BORUTO:
            return Boruto_AllyData::UseAbility();
        case AllyKind::SHAUN:
            return Shaun_AllyData::UseAbility();
        case AllyKind::VARAITA:
            return Varaita_AllyData::UseAbility();
    }
}

}  // namespace vb
