#pragma once

#include <vector>

#include "platform/clock/HandleGroup.h"
#include "platform/random/Random.h"

namespace vb {

namespace ui {
class Button;
class UIModel;
}  // namespace ui

// A careless player for the soak: every so often it taps the centre of a button drawn on
// the screen, picked at random among those a tap there would fire (enabled, interactable
// and not covered by anything that catches taps). Seeded, so a run replays.
class RandomUserInput {
  public:
    static constexpr double kTapInterval = 0.25;

    RandomUserInput(Scheduler& scheduler, ui::UIModel& model, std::uint64_t seed);
    RandomUserInput(const RandomUserInput&) = delete;
    RandomUserInput& operator=(const RandomUserInput&) = delete;

    // The buttons a tap at their centre would fire now, back to front.
    static std::vector<ui::Button*> TappableButtons(ui::UIModel& model);
    // Taps one of them; false when there is none.
    bool TapOne();
    // Reseeds the choice and starts the taps' rhythm anew, as the simulator does at each
    // turn start so a resumed stage taps as an uninterrupted one.
    void Reseed(std::uint64_t seed);

  private:
    void Schedule();

    ui::UIModel& model_;
    Random random_;
    HandleGroup handles_;
};

}  // namespace vb
