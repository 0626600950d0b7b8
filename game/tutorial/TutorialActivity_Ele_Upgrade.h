#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// An own vote bank can be upgraded, over the upgrade panel.
class TutorialActivity_Ele_Upgrade : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_Ele_Upgrade(const TutorialScreen& screen);
};

}  // namespace vb
