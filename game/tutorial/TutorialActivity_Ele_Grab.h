#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// Grabbing the opponent's vote bank, over the grab panel; ends on its confirm or cancel.
class TutorialActivity_Ele_Grab : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_Ele_Grab(const TutorialScreen& screen);
};

}  // namespace vb
