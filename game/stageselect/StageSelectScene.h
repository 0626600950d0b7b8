#pragma once

#include "game/app/Scene.h"
#include "game/app/SettingsCtrl.h"
#include "game/stageselect/StageSelectUIManager.h"
#include "platform/events/Subscription.h"

namespace vb {

class Game;

// "StageSelect": the map and its settings panel. The map unlocks once the scene has been
// announced.
class StageSelectScene : public Scene {
  public:
    explicit StageSelectScene(Game& game);

    StageSelectUIManager stageSelect;
    SettingsCtrl settings;

  private:
    Subscription loaded_;
};

}  // namespace vb
