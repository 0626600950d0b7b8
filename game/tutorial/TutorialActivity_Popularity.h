#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

struct TutorialScreen;

// The user's popularity: a box over it, the pulse on its plate.
class TutorialActivity_Popularity : public TutorialActivity_Base {
  public:
    explicit TutorialActivity_Popularity(const TutorialScreen& screen);

    void SetTargetImage(TutorialAgent& agent) override;
    ui::Node* GetTargetImage() override { return nullptr; }
    ui::Node* GetPingPongTransform() override;

  private:
    const TutorialScreen& screen_;
};

}  // namespace vb
