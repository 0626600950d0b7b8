#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// Why upgrade, over the upgrade panel; ends on its confirm or cancel.
class TutorialActivity_Gen_Upgrade : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_Gen_Upgrade(const TutorialScreen& screen);
};

}  // namespace vb
