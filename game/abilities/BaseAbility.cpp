/*
 * Picks the ability class for a definition's kind. The ability keeps a pointer to the definition,
 * which therefore has to outlive it.
 */
#include "game/abilities/BaseAbility.h"

#include "game/abilities/DoubleDiceAbility.h"
#include "game/abilities/FreeDirectionAbility.h"
#include "game/abilities/ShieldAbility.h"

namespace vb {

std::unique_ptr<BaseAbility> BaseAbility::Create(const AbilityDefinition& definition) {
    switch (definition._kind) {
        case AbilityKind::DOUBLE_DICE:
            return std::make_unique<DoubleDiceAbility>(definition);
        case AbilityKind::FREE_DIRECTION:
            return std::make_unique<FreeDirectionAbility>(definition);
        case AbilityKind::SHIELD:
            return std::make_unique<ShieldAbility>(definition);
    }
    // Reached only by a kind outside the enum; the plain base then has no effect.
    return std::make_unique<BaseAbility>(definition);
}

}  // namespace vb
