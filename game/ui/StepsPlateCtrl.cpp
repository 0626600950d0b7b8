/*
 * Shows the number of steps left as text on a plate and pops the plate when a new number comes in.
 * A session load sets the first number and subscribes to the step counts of both players; later
 * changes come through SetSteps, which hides the plate at 0.
 */
#include "game/ui/StepsPlateCtrl.h"

#include <fmt/format.h>

#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/ui/Text.h"

namespace vb {

StepsPlateCtrl::StepsPlateCtrl(ui::Node& node, Tweener& tweener)
    : Steps((node.Find("Steps") ? *node.Find("Steps") : node).Add<ui::Text>()),
      node_(node),
      tweener_(tweener) {
    node_.SetActive(false);
}

StepsPlateCtrl::~StepsPlateCtrl() {
    // The running tween scales the node through a raw pointer, so it is stopped when the plate
    // goes.
    tweener_.Kill(pop_);
}

void StepsPlateCtrl::OnEnable(StageManager& sm) {
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this, &sm] {
        // A stage saved halfway through a move shows the steps it has left.
        const PlayerSessionDataManager* current = sm.GetCurrentPlayerData();
        SetSteps(current ? current->Steps_to_go() : 0);
        for (int i = 0; i < 2; ++i) {
            PlayerSessionDataManager* pm = sm.GetPlayerData(i);
            if (pm == nullptr) continue;
            // One slot per player, so another load replaces the old subscription instead of adding
            // a second.
            changed_[static_cast<std::size_t>(i)] =
                pm->OnStepsToGoChangedEvent.Subscribe([this](int steps) { SetSteps(steps); });
        }
    });
}

void StepsPlateCtrl::OnDisable() {
    loaded_.Reset();
    for (Subscription& s : changed_)
        s.Reset();
}

std::string StepsPlateCtrl::StepsText(int steps) {
    return fmt::format("{0} 步", steps);
}

void StepsPlateCtrl::SetSteps(int steps) {
    node_.SetActive(steps > 0);
    if (steps <= 0) return;
    Steps.text = StepsText(steps);
    // An earlier pop still running would set the scale in the same frames as the new one.
    tweener_.Kill(pop_);
    ui::Node* node = &node_;
    pop_ = tweener_.To<float>(kPopScale, 1, kPopSeconds,
                              [node](float s) {
                                  // Falls from 1.25 to 1 in 0.2 seconds; OutBack dips a little
                                  // below 1 before it settles.
                                  node->SetScale({s, s});
                              },
                              {.ease = Ease::OutBack});
}

}  // namespace vb
