/*
 * Joins the game's scene flow to the window by listening for scenes being loaded and unloaded. A
 * loaded stage hands its board to the window and has its autopilot set, while a loaded story is
 * skipped if autoplay is on. Unloading undoes this before the next scene arrives. When a trace
 * folder is set, the per-frame hook also saves one picture of each scene that has settled.
 */
#include "apps/votebank/SceneHost.h"

#include <cstdio>

#include <fmt/format.h>

#include "frontend/GameWindow.h"
#include "game/app/Game.h"
#include "game/app/GameManager.h"
#include "game/app/Initializer.h"
#include "game/app/SceneTags.h"
#include "game/app/StageSessionScene.h"
#include "game/stage/StageScene.h"
#include "game/story/DialogueScene.h"

namespace vb {

SceneHost::SceneHost(Game& game, ui::UIModel&, GameWindow& window, bool autoplay)
    : game_(game), window_(window), autoplay_(autoplay), autoplayHandles_(game.scheduler()) {
    loaded_ = game.scenes().sceneLoaded.Subscribe([this](const std::string&) { OnSceneLoaded(); });
    unloading_ = game.scenes().sceneUnloading.Subscribe([this](const std::string&) {
        // The window holds a pointer into the stage scene, so it must let go before that scene is
        // destroyed.
        window_.board().Show(nullptr);
        traced_.clear();
        // A pending skip refers to the story's dialogue by reference and must not outlive it.
        autoplayHandles_.CancelAll();
    });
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
    if (auto* story = dynamic_cast<DialogueScene*>(game_.scenes().ActiveScene())) {
        if (autoplay_) SkipStory(story->dialogue);
        return;
    }
    auto* stage = dynamic_cast<StageSessionScene*>(game_.scenes().ActiveScene());
    if (stage == nullptr) return;
    stage->stage().userAutopilot().SetEnabled(autoplay_);
    window_.board().Show(&stage->stage());
}

// A story met while autoplaying runs in skip mode to its end, and the flow goes on.
void SceneHost::SkipStory(DialogueManager& dialogue) {
    autoplayHandles_.WaitUntil([&dialogue] { return dialogue.Playing(); },
                               [&dialogue] { dialogue.SkipBtn->Submit(); });
}

std::string_view SceneHost::ActiveScene() const {
    return game_.scenes().ActiveSceneName();
}

void SceneHost::TraceInto(const std::string& dir) {
    traceDir_ = dir;
    taps_ = window_.gestures().OnTap.Subscribe([](Vector2 at) {
        fmt::print("tap {:.0f} {:.0f}\n", at.x, at.y);
        std::fflush(stdout);
    });
}

void SceneHost::OnFrameDrawn() {
    const std::string_view scene = ActiveScene();
    if (traceDir_.empty() || scene.empty() || scene == traced_ ||
        !game_.gameManager().FinishedTransition())
        return;
    // Recorded before the save, so a failed screenshot is not tried again on every following
    // frame. Its number is still used up: the first scene gets 01, the next 02.
    traced_ = scene;
    const std::string path = fmt::format("{}/{:02}-{}.png", traceDir_, ++traceCount_, scene);
    if (window_.SaveScreenshot(path)) fmt::print("scene {} {}\n", scene, path);
    std::fflush(stdout);
}

void SceneHost::Quit() {
    game_.userData().OnApplicationQuit(ActiveScene());
    game_.gameManager().Quit();
}

}  // namespace vb
