#pragma once

namespace vb {

class PlayerSessionDataManager;
class Random;
class StageSessionDataManager;
struct BaseStartingSkill;

// Some free vote banks for the user, drawn at random among the stage's electoral squares,
// at no cost and no popularity. With fewer free squares than asked it takes them all.
class StartingSkill_GetFreeTile {
  public:
    static void ActivateSkill(const BaseStartingSkill& skill, const StageSessionDataManager& stage,
                              Random& random, PlayerSessionDataManager& user);
};

}  // namespace vb
