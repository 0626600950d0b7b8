/*
 * Builds the map first, since the settings panel hangs on a button inside it, and starts the map
 * later.
 */
#include "game/stageselect/StageSelectScene.h"

#include "game/app/AppSettings.h"
#include "game/app/Game.h"
#include "game/progress/SceneTags.h"

namespace vb {

StageSelectScene::StageSelectScene(Game& game)
    : Scene(std::string(SceneTags::STAGE_SELECT), game.ui()),
      stageSelect(game, canvas(), game.gameManager().Source_scene()),
      settings(game, canvas(), stageSelect.root().Find("SettingsBtn"),
               AppSettings::Load(game.resources()).link_url) {
    // The first announcement ends the subscription, whichever scene it names, so Start runs at
    // most once.
    loaded_ = game.scenes().sceneLoaded.Subscribe([this](const std::string& scene) {
        if (scene == Name()) stageSelect.Start();
        loaded_.Reset();
    });
}

}  // namespace vb
