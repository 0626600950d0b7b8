#pragma once

#include "game/abilities/StartingSkillActivator.h"

namespace vb {

class PlayerSessionDataManager;
class Random;
class StageSessionDataManager;

// The starting skills' rules on one new stage: each skill goes to the rule of its kind.
class StageStartingSkills : public StartingSkillActivator {
  public:
    StageStartingSkills(PlayerSessionDataManager& user, StageSessionDataManager& stage,
                        Random& random)
        : user_(user), stage_(stage), random_(random) {}

    void ActivateSkill(const BaseStartingSkill& skill) override;

  private:
    PlayerSessionDataManager& user_;
    StageSessionDataManager& stage_;
    Random& random_;
};

}  // namespace vb
