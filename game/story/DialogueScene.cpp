/*
 * Sets up the dialogue screen on the scene's canvas and applies the player's text speed, auto
 * delay and auto mode. The tweener is declared before the dialogue, so it still exists when the
 * dialogue's destructor kills its crossfade.
 */
#include "game/story/DialogueScene.h"

#include "game/app/Game.h"
#include "game/progress/SceneTags.h"

namespace vb {

DialogueScene::DialogueScene(Game& game)
    : Scene(std::string(SceneTags::DIALOGUE), game.ui()),
      tweener(game.scheduler()),
      dialogue(game.scheduler(), tweener, game.resources(), game.templates(), &canvas(),
               &game.bgm()) {
    const PlayerSettings& settings = game.playerSettings();
    dialogue.UseTextSpeed(settings.Get().text_speed);
    dialogue.autoDelay = settings.AutoDelaySeconds();
    dialogue.SetAuto(settings.Get().auto_advance);
}

}  // namespace vb
