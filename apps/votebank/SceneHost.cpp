#include "apps/votebank/SceneHost.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "frontend/GameWindow.h"
#include "game/app/Game.h"
#include "game/app/GameManager.h"
#include "game/app/Initializer.h"
#include "game/app/SceneTags.h"
#include "game/app/StageSessionScene.h"
#include "game/stage/StageScene.h"
#include "platform/ui/Inspect.h"

namespace vb {

SceneHost::SceneHost(Game& game, ui::UIModel&, GameWindow& window, bool autoplay)
    : game_(game), window_(window), autoplay_(autoplay), autoplayHandles_(game.scheduler()) {
    loaded_ = game.scenes().sceneLoaded.Subscribe([this](const std::string&) { OnSceneLoaded(); });
    unloading_ = game.scenes().sceneUnloading.Subscribe([this](const std::string&) {
        window_.board().Show(nullptr);
        traced_.clear();
    });
    if (!autoplay) return;
    // The dice are thrown for real: this is the game as a player watches it.
    pilot_.emplace(game, FlowPilot::Options{.fastDice = false});
    autoplayHandles_.EveryFrame([this](double) { pilot_->Step(); });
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

void SceneHost::TraceInto(const std::string& dir) {
    traceDir_ = dir;
    taps_ = window_.gestures().OnTap.Subscribe([](Vector2 at) {
        fmt::print("tap {:.0f} {:.0f}\n", at.x, at.y);
        std::fflush(stdout);
    });
}

void SceneHost::OnFrameDrawn(bool changed) {
    if (traceDir_.empty()) return;
    TraceScene();
    TraceButtons(changed);
}

void SceneHost::TraceScene() {
    const std::string_view scene = ActiveScene();
    if (scene.empty() || scene == traced_ || !game_.gameManager().FinishedTransition()) return;
    traced_ = scene;
    const std::string path = fmt::format("{}/{:02}-{}.png", traceDir_, ++traceCount_, scene);
    if (window_.SaveScreenshot(path)) fmt::print("scene {} {}\n", scene, path);
    std::fflush(stdout);
}

// A rest: the screen has not changed for a few frames and no timer is about to change it.
void SceneHost::TraceButtons(bool changed) {
    if (changed) stillFrames_ = 0;
    if (changed || stillFrames_ > kRestFrames) return;
    const Scheduler& clock = game_.scheduler();
    if (stillFrames_ < kRestFrames || clock.NextDue() - clock.Now() < kRestSeconds) {
        stillFrames_ = std::min(stillFrames_ + 1, kRestFrames);
        return;
    }
    ++stillFrames_;
    const auto buttons = ui::PressableButtons(game_.ui());
    fmt::print("rest {}\n", buttons.size());
    for (const ui::PressableButton& b : buttons) {
        const Vector2 at = window_.letterbox().CanvasToWindow(b.centre);
        fmt::print("button {:.0f} {:.0f} {}\t{}\n", at.x, at.y, b.path, b.label);
    }
    std::fflush(stdout);
}

void SceneHost::Quit() {
    game_.userData().OnApplicationQuit(ActiveScene());
    game_.gameManager().Quit();
}

}  // namespace vb
