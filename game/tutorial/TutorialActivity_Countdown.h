#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

struct TutorialScreen;

// The days left until voting day, pointed at on the countdown display.
class TutorialActivity_Countdown : public TutorialActivity_Base {
  public:
    // countdown: the stage's starting days.
    TutorialActivity_Countdown(const TutorialScreen& screen, int countdown);
    // The box sits under the day counter and the hint banner, clear of what it talks about.
    static constexpr Vector2 kBelowTheCounter{0, 150};

    std::vector<std::string> DialogueLines() const override;
    ui::Node* GetTargetImage() override;

  private:
    const TutorialScreen& screen_;
    int countdown_;
};

}  // namespace vb
