#pragma once

#include <string>
#include <vector>

#include "platform/anim/Clip.h"

namespace vb {

// One requirement of a transition on the animator's parameters.
struct AnimCondition {
    enum class Kind { IfTrue, IfFalse, Trigger };
    Kind kind = Kind::Trigger;
    std::string param{};
};

// Moves to state `to` once every condition holds (and, with at_end, the clip has ended).
// The triggers it names are used up when it is taken.
struct AnimTransition {
    std::string to{};
    std::vector<AnimCondition> when{};
    bool at_end = false;
};

struct AnimState {
    std::string name{};
    Clip clip{};
    std::vector<AnimTransition> transitions{};
};

// The state machine of an animator, defined in plain C++ (or loaded from content later).
struct AnimatorController {
    std::vector<AnimState> states{};
    std::string entry{};                     // the state it starts in; empty waits for Play
    std::vector<AnimTransition> from_any{};  // checked before the current state's own
};

}  // namespace vb
