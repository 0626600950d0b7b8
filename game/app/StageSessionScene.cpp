/*
 * Wraps a StageScene as a Scene, building the stage first so that a failure leaves no half-made
 * scene behind.
 */
#include "game/app/StageSessionScene.h"

#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "platform/log/Log.h"

namespace vb {

std::unique_ptr<StageSessionScene> StageSessionScene::Create(Game& game, const std::string& name,
                                                             std::vector<std::string>& errors) {
    auto stage = StageScene::Create(game, errors);
    if (!stage) {
        // Logs everything in errors, including entries the caller had put there before this call.
        for (const auto& e : errors)
            Log::Error(e);
        return nullptr;
    }
    return std::unique_ptr<StageSessionScene>(new StageSessionScene(game, name, std::move(stage)));
}

StageSessionScene::StageSessionScene(Game& game, const std::string& name,
                                     std::unique_ptr<StageScene> stage)
    : Scene(name, game.ui()), stage_(std::move(stage)) {}

// Defaulted here because the unique_ptr needs the complete StageScene type to delete it.
StageSessionScene::~StageSessionScene() = default;

}  // namespace vb
