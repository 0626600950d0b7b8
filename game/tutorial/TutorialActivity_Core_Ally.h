#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// Allies, over the ally panel: no copy, the pulse on the panel's confirm button.
class TutorialActivity_Core_Ally : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_Core_Ally(const TutorialScreen& screen);

    ui::Node* GetTargetImage() override { return nullptr; }
};

}  // namespace vb
