/*
 * Sets up the starting-skill screen for the stage number held by GameManager, gives it two exits,
 * and attaches its lesson. The screen is made first, since the lesson needs its title plate.
 */
#include "game/app/StartingSkillsScene.h"

#include "game/abilities/StartingSkillsManager.h"
#include "game/app/Game.h"
#include "game/progress/SceneTags.h"
#include "game/tutorial/TutorialAgent_StartingSkills.h"
#include "game/tutorial/TutorialManager.h"

namespace vb {

StartingSkillsScene::StartingSkillsScene(Game& game)
    : Scene(std::string(SceneTags::STARTING_SKILLS), game.ui()), tweener_(game.scheduler()) {
    GameManager& gm = game.gameManager();
    StartingSkillsManager::Exits exits{[&gm] {
                                           // The number is read before it is reset: with 2 stored,
                                           // the flow goes back to -1 and stage 2 opens. Resetting
                                           // first would pass -1 on.
                                           const int stage = gm.Is_in_starting_skills_stage();
                                           gm.Is_in_starting_skills_stage(-1);
                                           gm.GoToStageSessionScene(stage);
                                       },
                                       [&gm] { gm.GoToStageSelectScene(); }};
    skills_ = std::make_unique<StartingSkillsManager>(game.templates(), &canvas(), game.gameData(),
                                                      game.userData(),
                                                      gm.Is_in_starting_skills_stage(), exits);
    // No stage is being played here, so the manager gets a null stage where StageScene passes its
    // own.
    tutorial_ = std::make_unique<TutorialManager>(game, tweener_, nullptr);
    lesson_ = std::make_unique<TutorialAgent_StartingSkills>(*tutorial_, game.scheduler());
    lesson_->OnSceneStart(gm, skills_->TitlePlate);
}

StartingSkillsScene::~StartingSkillsScene() = default;

}  // namespace vb
