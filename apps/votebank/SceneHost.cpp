#include "apps/votebank/SceneHost.h"

#include "frontend/GameWindow.h"
#include "game/app/Game.h"
#include "game/app/Initializer.h"
#include "game/app/SceneTags.h"
#include "game/app/StageSessionScene.h"
#include "game/stage/StageScene.h"

namespace vb {

SceneHost::SceneHost(Game& game, ui::UIModel&, GameWindow& window, bool autoplay)
    : game_(game), window_(window), autoplay_(autoplay) {
    loaded_ = game.scenes().sceneLoaded.Subscribe([this](const std::string&) { OnSceneLoaded(); });
    unloading_ = game.scenes().sceneUnloading.Subscribe(
        [this](const std::string&) { window_.board().Show(nullptr); });
}

SceneHost::~SceneHost() {
    window_.board().Show(nullptr);
}

void SceneHost::StartFirstScene(const std::string& firstScene) {
    if (firstScene.empty() || firstScene == SceneTags::TITLE) {
        game_.gameManager().StartRun(std::string(SceneTags::TITLE));
        return;
    }
    Initializer(game_).Start(firstScene);
}

void SceneHost::OnSceneLoaded() {
    auto* stage = dynamic_cast<StageSessionScene*>(game_.scenes().ActiveScene());
    if (stage == nullptr) return;
    stage->stage().userAutopilot().SetEnabled(autoplay_);
    window_.board().Show(&stage->stage());
}

std::string_view SceneHost::ActiveScene() const {
    return game_.scenes().ActiveSceneName();
}

void SceneHost::Quit() {
    game_.userData().OnApplicationQuit(ActiveScene());
    game_.gameManager().Quit();
}

}  // namespace vb
