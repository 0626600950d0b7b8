/*
 * Passes the title tag to Scene and builds the title view on the scene's canvas.
 */
#include "game/app/TitleScene.h"

#include "game/app/Game.h"
#include "game/progress/SceneTags.h"

namespace vb {

TitleScene::TitleScene(Game& game)
    : Scene(std::string(SceneTags::TITLE), game.ui()),
      title(game.templates(), canvas(), game.gameData(), game.userData()) {}

}  // namespace vb
