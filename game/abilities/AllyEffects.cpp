/*
 * Picks the ally's own code by its _kind, so callers need not know the separate ally types. Both
 * functions only forward, and keep no state.
 */
#include "game/abilities/AllyEffects.h"

#include "game/abilities/Aurora_AllyData.h"
#include "game/abilities/Bellie_AllyData.h"
#include "game/abilities/Boruto_AllyData.h"
#include "game/abilities/Shaun_AllyData.h"
#include "game/abilities/Varaita_AllyData.h"
#include "game/data/AllyBaseData.h"

namespace vb {

// The apply flag is handed on unchanged, leaving its meaning to each ally's ApplyEffect. A new
// kind needs a case here and in UseAbility; a value without one falls out of the switch and does
// nothing.
void AllyEffects::Apply(const AllyBaseData& ally, PlayerSessionDataManager& current, bool apply) {
    switch (ally._kind) {
        case AllyKind::AURORA:
            return Aurora_AllyData::ApplyEffect(ally, current, apply);
        case AllyKind::BELLIE:
            return Bellie_AllyData::ApplyEffect(ally, current, apply);
        case AllyKind::BORUTO:
            return Boruto_AllyData::ApplyEffect(ally, current, apply);
        case AllyKind::SHAUN:
            return Shaun_AllyData::ApplyEffect(ally, current, apply);
        case AllyKind::VARAITA:
            return Varaita_AllyData::ApplyEffect(ally, current, apply);
    }
}

void AllyEffects::UseAbility(const AllyBaseData& ally) {
    // Unlike Apply, only the kind is used: the chosen function gets neither the ally's data nor a
    // player.
    switch (ally._kind) {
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
