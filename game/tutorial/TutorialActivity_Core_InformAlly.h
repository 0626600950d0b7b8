#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// A core's ally can be joined (or left) in place of an upgrade, over the core panel with the
// pulse on its ally button.
class TutorialActivity_Core_InformAlly : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_Core_InformAlly(const TutorialScreen& screen);

    ui::Node* GetPingPongTransform() override;
};

}  // namespace vb
