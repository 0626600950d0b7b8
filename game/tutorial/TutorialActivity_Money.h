#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

struct TutorialScreen;

// The user's campaign money: a box over it, the pulse on its plate.
class TutorialActivity_Money : public TutorialActivity_Base {
  public:
    explicit TutorialActivity_Money(const TutorialScreen& screen);

    void SetTargetImage(TutorialAgent& agent) override;
    ui::Node* GetTargetImage() override { return nullptr; }
    ui::Node* GetPingPongTransform() override;

  private:
    const TutorialScreen& screen_;
};

}  // namespace vb
