#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

// Destiny squares: lines only.
class TutorialActivity_Destiny : public TutorialActivity_Base {
  public:
    TutorialActivity_Destiny();

    ui::Node* GetTargetImage() override { return nullptr; }
};

}  // namespace vb
