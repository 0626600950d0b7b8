#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// Own vote banks of the region can be upgraded at its core: over the core panel with the
// pulse on its upgrade button, or over the upgrade panel.
class TutorialActivity_Core_InformUpgrade : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_Core_InformUpgrade(const TutorialScreen& screen);

    void SetTargetImage(TutorialAgent& agent) override;
    ui::Node* GetPingPongTransform() override;
};

}  // namespace vb
