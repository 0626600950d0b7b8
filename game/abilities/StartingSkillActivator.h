#pragma once

namespace vb {

struct BaseStartingSkill;

// Applies a starting skill chosen before a new stage; the skills' rules plug in here.
class StartingSkillActivator {
  public:
    virtual ~StartingSkillActivator() = default;
    virtual void ActivateSkill(const BaseStartingSkill& skill) = 0;
};

}  // namespace vb
