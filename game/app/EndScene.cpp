/*
 * Builds the credits scene under the END tag, reading the credits' speed from the settings at each
 * construction.
 */
#include "game/app/EndScene.h"

#include "game/app/AppSettings.h"
#include "game/app/Game.h"
#include "game/progress/SceneTags.h"

namespace vb {

EndScene::EndScene(Game& game)
    : Scene(std::string(SceneTags::END), game.ui()),
      credits(game.scheduler(), game.templates(), canvas(),
              AppSettings::Load(game.resources()).credit_speed) {}

}  // namespace vb
