/*
 * Taps the UI at a fixed interval, choosing anew each time among the buttons that can be tapped at
 * that moment. Each scheduled tap books the next one, so the chain keeps itself going once the
 * constructor has started it.
 */
#include "game/harness/RandomUserInput.h"

#include "platform/ui/UIModel.h"

namespace vb {

namespace {

constexpr std::uint64_t kTapStream = 11;

Vector2 CentreOf(const ui::Node& node) {
    return node.WorldTransform().Apply({0, 0});
}

}  // namespace

RandomUserInput::RandomUserInput(Scheduler& scheduler, ui::UIModel& model, std::uint64_t seed)
    : model_(model), random_(seed, kTapStream), handles_(scheduler) {
    Schedule();
}

std::vector<ui::Button*> RandomUserInput::TappableButtons(ui::UIModel& model) {
    std::vector<ui::Button*> buttons;
    for (const ui::DrawItem& item : model.DrawOrder()) {
        ui::Button* button = item.node->Get<ui::Button>();
        if (button == nullptr || !item.raycasts || !button->CanPress()) continue;
        if (model.HitTest(CentreOf(*item.node)).button == button) buttons.push_back(button);
    }
    return buttons;
}

bool RandomUserInput::TapOne() {
    const auto buttons = TappableButtons(model_);
    // Leaves before the draw, so a screen without buttons does not advance the random stream.
    if (buttons.empty()) return false;
    const ui::Button* pick =
        buttons[static_cast<std::size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
    return model_.Click(CentreOf(pick->node()));
}

void RandomUserInput::Reseed(std::uint64_t seed) {
    random_ = Random(seed, kTapStream);
    // Without the cancel the old chain of taps would go on beside the new one and double the rate.
    handles_.CancelAll();
    Schedule();
}

void RandomUserInput::Schedule() {
    handles_.After(kTapInterval, [this] {
        TapOne();
        Schedule();
    });
}

}  // namespace vb
