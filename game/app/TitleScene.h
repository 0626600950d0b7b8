#pragma once

#include "game/app/Scene.h"
#include "game/app/TitleCtrl.h"

namespace vb {

class Game;

// "Title": the first scene of a run.
class TitleScene : public Scene {
  public:
    explicit TitleScene(Game& game);

    TitleCtrl title;
};

}  // namespace vb
