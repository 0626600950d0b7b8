#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// The toll on the opponent's vote bank, over the toll panel; ends on its confirm.
class TutorialActivity_Ele_Trespass : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_Ele_Trespass(const TutorialScreen& screen);
};

}  // namespace vb
