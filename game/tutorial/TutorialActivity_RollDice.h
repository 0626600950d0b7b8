#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

struct TutorialScreen;

// The roll button; the lesson ends when the user presses it.
class TutorialActivity_RollDice : public TutorialActivity_Base {
  public:
    explicit TutorialActivity_RollDice(const TutorialScreen& screen);

    void Teach() override;
    ui::Node* GetTargetImage() override;
    ui::Node* GetPingPongTransform() override;

  private:
    const TutorialScreen& screen_;
};

}  // namespace vb
