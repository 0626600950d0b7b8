#pragma once

#include "game/app/Scene.h"
#include "game/story/DialogueManager.h"
#include "platform/tween/Tweener.h"

namespace vb {

class Game;

// "DialogueScene": the story player; the application controller gives it the story once
// the scene has been loaded.
class DialogueScene : public Scene {
  public:
    explicit DialogueScene(Game& game);

    Tweener tweener;
    DialogueManager dialogue;
};

}  // namespace vb
