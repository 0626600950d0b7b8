#pragma once

#include <memory>

#include "game/data/AbilityDefinition.h"

namespace vb {

// One ability of a candidate: its authored definition and its effect. The kinds override
// the two effect operations; the base does nothing.
class BaseAbility {
  public:
    explicit BaseAbility(const AbilityDefinition& definition) : _definition(&definition) {}
    virtual ~BaseAbility() = default;

    // The ability class the definition names.
    static std::unique_ptr<BaseAbility> Create(const AbilityDefinition& definition);

    const AbilityDefinition& Definition() const { return *_definition; }

    // endNextTurn: re-applied after loading a saved stage, and it ends with the running turn.
    virtual void UseAbility(int player_idx, bool endNextTurn) {
        (void)player_idx;
        (void)endNextTurn;
    }
    virtual void EndAbilityEffect(int player_idx) { (void)player_idx; }

  private:
    const AbilityDefinition* _definition;
};

}  // namespace vb
