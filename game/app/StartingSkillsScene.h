#pragma once

#include <memory>

#include "game/app/Scene.h"
#include "platform/tween/Tweener.h"

namespace vb {

class Game;
class StartingSkillsManager;
class TutorialAgent_StartingSkills;
class TutorialManager;

// "StartingSkillsScene": the starting-skill screen of the stage the flow opened it for, whose
// exits lead into that stage or back to stage select. Its lesson on the black market is
// taught once the scene's entry transition has finished.
class StartingSkillsScene : public Scene {
  public:
    explicit StartingSkillsScene(Game& game);
    ~StartingSkillsScene() override;

    StartingSkillsManager& skills() { return *skills_; }
    TutorialManager& tutorial() { return *tutorial_; }
    TutorialAgent_StartingSkills& lesson() { return *lesson_; }

  private:
    Tweener tweener_;
    std::unique_ptr<StartingSkillsManager> skills_;
    std::unique_ptr<TutorialManager> tutorial_;
    std::unique_ptr<TutorialAgent_StartingSkills> lesson_;
};

}  // namespace vb
