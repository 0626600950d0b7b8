#pragma once

#include <memory>

#include "game/app/Scene.h"

namespace vb {

class Game;
class StartingSkillsManager;

// "StartingSkillsScene": the starting-skill screen of the stage the flow opened it for, whose
// exits lead into that stage or back to stage select.
class StartingSkillsScene : public Scene {
  public:
    explicit StartingSkillsScene(Game& game);
    ~StartingSkillsScene() override;

    StartingSkillsManager& skills() { return *skills_; }

  private:
    std::unique_ptr<StartingSkillsManager> skills_;
};

}  // namespace vb
