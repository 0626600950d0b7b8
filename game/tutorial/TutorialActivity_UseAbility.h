#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// The ability card panel: the cooldown figure first, then its confirm; ends on the panel's
// confirm or cancel.
class TutorialActivity_UseAbility : public TutorialActivity_Panel {
  public:
    // The card panel's cooldown display, found by this name in the panel.
    static constexpr const char* kCDNode = "CD";

    TutorialActivity_UseAbility(const TutorialScreen& screen, TutorialAgent& agent);

    void SetTargetImage(TutorialAgent& agent) override;
    ui::Node* GetTargetImage() override { return nullptr; }
    ui::Node* GetPingPongTransform() override;
    void OnLineIdxShown(int lineID) override;

    TutorialAgent& _TA;
    int img_CD = 0;
};

}  // namespace vb
