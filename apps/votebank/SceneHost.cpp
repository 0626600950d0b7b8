#include "apps/votebank/SceneHost.h"

#include <cstdio>

#include <fmt/format.h>

#include "frontend/GameWindow.h"
#include "game/app/Game.h"
#include "game/app/GameManager.h"
#include "game/app/Initializer.h"
#include "game/app/StageScene.h"
#include "game/app/StageSessionScene.h"
#include "game/app/TurnDraws.h"
#include "game/harness/HardSide.h"
#include "game/progress/PlayerSettings.h"
#include "game/progress/SceneTags.h"
#include "platform/ui/TemplateCache.h"

namespace vb {

SceneHost::SceneHost(Game& game, ui::UIModel&, GameWindow& window, bool autoplay)
    : game_(game), window_(window), autoplay_(autoplay), autoplayHandles_(game.scheduler()) {
    loaded_ = game.scenes().sceneLoaded.Subscribe([this](const std::string&) { OnSceneLoaded(); });
    unloading_ = game.scenes().sceneUnloading.Subscribe([this](const std::string&) {
        window_.board().Show(nullptr);
        hard_.reset();
        turnDraws_.reset();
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
    const bool hard =
        game_.playerSettings().GetOpponentLevel() == PlayerSettings::OpponentLevel::Hard;
    if (hardContent_ && (hard || hardForced_)) StartHardOpponent(stage->stage());
    window_.board().Show(&stage->stage());
}

void SceneHost::EnableHardOpponent(std::shared_ptr<const GameData> content, std::uint64_t seed,
                                   std::function<double()> wall, bool forced) {
    hardContent_ = std::move(content);
    hardSeed_ = seed;
    wall_ = std::move(wall);
    hardForced_ = forced;
}

// The stage's turns draw as the look-ahead's games replay them, so a game played on from a
// turn's start meets what that turn has shown so far.
void SceneHost::StartHardOpponent(StageScene& scene) {
    turnDraws_ = std::make_unique<TurnDraws>(game_, scene, hardSeed_);
    StageRun::Options run{.stage = game_.userData().Data().Current_stage(),
                          .seed = hardSeed_,
                          .templates = std::make_shared<ui::TemplateCache>()};
    hard_ = std::make_unique<HardSide>(game_, scene, hardContent_, run, 1,
                                       LookaheadBudget{.wall = wall_});
}

std::string_view SceneHost::ActiveScene() const {
    return game_.scenes().ActiveSceneName();
}

void SceneHost::TraceInto(const std::string& dir) {
    traceDir_ = dir;
    // After a tap the buttons are listed again at the next rest, even when they stay the same.
    taps_ = window_.gestures().OnTap.Subscribe([this](Vector2 at) {
        fmt::print("tap {:.0f} {:.0f}\n", at.x, at.y);
        std::fflush(stdout);
        stillFrames_ = 0;
    });
}

void SceneHost::OnFrameDrawn() {
    if (traceDir_.empty()) return;
    TraceScene();
    TraceButtons();
}

void SceneHost::TraceScene() {
    const std::string_view scene = ActiveScene();
    if (scene.empty() || scene == traced_ || !game_.gameManager().FinishedTransition()) return;
    traced_ = scene;
    const std::string path = fmt::format("{}/{:02}-{}.png", traceDir_, ++traceCount_, scene);
    if (window_.SaveScreenshot(path)) fmt::print("scene {} {}\n", scene, path);
    std::fflush(stdout);
}

// A rest: the same buttons for a few frames since they changed or the last tap, and no timer
// about to change them. What else
// moves on screen (a marker, a scrolling hint) does not matter to a finger.
void SceneHost::TraceButtons() {
    auto buttons = ui::PressableButtons(game_.ui());
    const bool same = buttons == buttons_;
    buttons_ = std::move(buttons);
    if (!same) stillFrames_ = 0;
    // Listed already, or not yet still for long enough.
    if (!same || stillFrames_ > kRestFrames) return;
    if (stillFrames_ < kRestFrames) {
        ++stillFrames_;
        return;
    }
    const Scheduler& clock = game_.scheduler();
    if (clock.NextDue() - clock.Now() < kRestSeconds) return;
    ++stillFrames_;
    fmt::print("rest {}\n", buttons_.size());
    for (const ui::PressableButton& b : buttons_) {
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
