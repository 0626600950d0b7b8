/*
 * Turns a scene name into a newly built scene owned by the caller, trying the fixed names first
 * and the stage names after them.
 */
#include "game/app/GameScenes.h"

#include "game/app/EndScene.h"
#include "game/app/Game.h"
#include "game/app/ProblemScene.h"
#include "game/app/StageSessionScene.h"
#include "game/app/StartingSkillsScene.h"
#include "game/app/TitleScene.h"
#include "game/progress/SceneTags.h"
#include "game/stageselect/StageSelectScene.h"
#include "game/story/DialogueScene.h"
#include "platform/log/Log.h"

namespace vb {

std::unique_ptr<Scene> GameScenes::Make(Game& game, const std::string& name) {
    if (name == SceneTags::TITLE) return std::make_unique<TitleScene>(game);
    if (name == SceneTags::STAGE_SELECT) return std::make_unique<StageSelectScene>(game);
    if (name == SceneTags::STARTING_SKILLS) return std::make_unique<StartingSkillsScene>(game);
    if (name == SceneTags::DIALOGUE) return std::make_unique<DialogueScene>(game);
    if (name == SceneTags::END) return std::make_unique<EndScene>(game);
    if (SceneTags::IsStageScene(name, game.gameData().GetStageCount())) {
        std::vector<std::string> errors;
        // A stage that fails to build still yields a scene, one that lists the collected errors,
        // so the scene change can complete.
        if (auto stage = StageSessionScene::Create(game, name, errors)) return stage;
        return std::make_unique<ProblemScene>(game, name, "無法開始關卡 " + name, errors);
    }
    // Also reached by a stage name that IsStageScene rejects for the current stage count; callers
    // must handle the null.
    Log::Errorf("No scene is called {}", name);
    return nullptr;
}

}  // namespace vb
