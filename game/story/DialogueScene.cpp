#include "game/story/DialogueScene.h"

#include <array>

#include "game/app/Game.h"
#include "game/app/SceneTags.h"

namespace vb {

namespace {

// Seconds per typed unit of the slow, normal and fast text speeds.
constexpr std::array<float, 3> kPrintSpeeds{0.08f, 0.05f, 0.025f};

}  // namespace

DialogueScene::DialogueScene(Game& game)
    : Scene(std::string(SceneTags::DIALOGUE), game.ui()),
      tweener(game.scheduler()),
      dialogue(game.scheduler(), tweener, game.resources(), game.templates(), &canvas(),
               &game.bgm()) {
    const PlayerSettings& settings = game.playerSettings();
    const auto speed = settings.Get().text_speed;
    if (speed == PlayerSettings::TextSpeed::Instant) {
        dialogue.SetInstantText(true);
    } else {
        dialogue.printSpeed = kPrintSpeeds[static_cast<std::size_t>(speed)];
    }
    dialogue.autoDelay = settings.AutoDelaySeconds();
    dialogue.SetAuto(settings.Get().auto_advance);
}

}  // namespace vb
