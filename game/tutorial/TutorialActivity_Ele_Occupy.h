#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// Occupying a free vote bank, over the occupy panel; ends on its confirm or cancel.
class TutorialActivity_Ele_Occupy : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_Ele_Occupy(const TutorialScreen& screen);
};

}  // namespace vb
