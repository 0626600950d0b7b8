#pragma once

#include "game/app/EndSceneCtrl.h"
#include "game/app/Scene.h"

namespace vb {

class Game;

// "EndScene": the credits after the last main story chapter.
class EndScene : public Scene {
  public:
    explicit EndScene(Game& game);

    EndSceneCtrl credits;
};

}  // namespace vb
