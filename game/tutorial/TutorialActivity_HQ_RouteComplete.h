#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// The completed route at the headquarters, over the route-complete panel with the pulse on
// its bonus ad; ends on the confirm or a watched ad.
class TutorialActivity_HQ_RouteComplete : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_HQ_RouteComplete(const TutorialScreen& screen);

    void SetTargetImage(TutorialAgent& agent) override;
    ui::Node* GetPingPongTransform() override { return AdNode(); }
};

}  // namespace vb
