#include "apps/votebank/SceneHost.h"

#include <algorithm>

#include "frontend/GameWindow.h"
#include "game/app/Game.h"
#include "game/app/SceneTags.h"
#include "game/stage/StageScene.h"
#include "platform/log/Log.h"
#include "platform/ui/UIModel.h"

namespace vb {

SceneHost::SceneHost(Game& game, ui::UIModel& model, GameWindow& window, bool autoplay)
    : game_(game), model_(model), window_(window), autoplay_(autoplay) {}

SceneHost::~SceneHost() {
    window_.board().Show(nullptr);
}

void SceneHost::StartFirstScene() {
    StartStage();
}

void SceneHost::StartStage() {
    UserDataManager& user = game_.userData();
    if (user.Data().Current_stage() < 0) {
        const int stage = std::max(user.Data().Game_progress(), 0);
        user.StartChallengingStage(stage);
        user.Data().Current_stage(stage);
    }
    const int stage = user.Data().Current_stage();
    std::vector<std::string> errors;
    stage_ = StageScene::Create(game_, errors);
    if (!stage_ || !stage_->Start()) {
        for (const auto& e : errors)
            Log::Error(e);
        stage_.reset();
        ShowProblem("無法開始關卡 Stage" + std::to_string(stage), errors);
        return;
    }
    const auto index = static_cast<std::size_t>(stage);
    activeScene_ = index < SceneTags::STAGE.size() ? SceneTags::STAGE[index] : "";
    window_.board().Show(stage_.get());
}

void SceneHost::ShowProblem(const std::string& title, const std::vector<std::string>& lines) {
    ui::Node& canvas = model_.CreateCanvas("Problem", 100);
    canvas.Add<ui::Image>().color = {0.12f, 0.11f, 0.14f, 1};
    ui::Node& heading = canvas.CreateChild("Title");
    heading.SetPosition({0, 300});
    heading.SetSize({1700, 100});
    auto& h = heading.Add<ui::Text>();
    h.text = title;
    h.fontSize = 56;
    h.bold = true;
    h.color = {1, 0.85f, 0.4f, 1};
    std::string body;
    for (std::size_t i = 0; i < lines.size() && i < 12; ++i)
        body += lines[i] + "\n";
    ui::Node& message = canvas.CreateChild("Message");
    message.SetPosition({0, -60});
    message.SetSize({1700, 600});
    auto& m = message.Add<ui::Text>();
    m.text = body;
    m.fontSize = 30;
    m.align = ui::TextAlign::Left;
}

void SceneHost::Quit() {
    game_.userData().OnApplicationQuit(activeScene_);
    game_.gameManager().Quit();
}

}  // namespace vb
