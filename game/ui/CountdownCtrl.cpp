/*
 * Shows the remaining days and beats the counter as the last ones arrive. The session's load
 * writes the first number and then subscribes to the decrements, so the loaded number itself does
 * not beat.
 */
#include "game/ui/CountdownCtrl.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/stage/StageManager.h"
#include "game/stage/StageSessionDataManager.h"

namespace vb {

CountdownCtrl::CountdownCtrl(ui::Node& node, StageSessionDataManager& stageSession,
                             Tweener& tweener)
    : CountdownNum(node.Add<ui::Text>()),
      node_(node),
      stageSession_(stageSession),
      tweener_(tweener) {}

void CountdownCtrl::OnEnable(StageManager& sm) {
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] {
        ChangeDayNumber(stageSession_.Data()._current_countdown);
        changed_ = stageSession_.OnCountdownDecrementedEvent.Subscribe([this](int day) {
            ChangeDayNumber(day);
            // Day 0 still turns red but does not beat.
            if (day <= kLastDays && day > 0) Pulse();
        });
    });
}

void CountdownCtrl::OnDisable() {
    loaded_.Reset();
    changed_.Reset();
    tweener_.Kill(pulse_, KillMode::Complete);
}

void CountdownCtrl::Pulse() {
    // Completing the old tween first puts the scale back to 1, since the curve ends at sin(2π) =
    // 0.
    tweener_.Kill(pulse_, KillMode::Complete);
    auto beat = [this](float p) {
        // The absolute sine peaks twice, at p = 0.25 and 0.75, each time at scale 1.28.
        const float k = 1 + kPulseGrowth * std::abs(std::sin(2 * std::numbers::pi_v<float> * p));
        node_.SetScale({k, k});
    };
    pulse_ = tweener_.To<float>(0, 1, kPulseSeconds, beat, {.ease = Ease::Linear});
}

std::string CountdownCtrl::DayText(int day) {
    return fmt::format("{0}天", day);
}

void CountdownCtrl::ChangeDayNumber(int day) {
    CountdownNum.text = DayText(day);
    // Alpha 0 marks the normal colour as unread; it must be read before the line below can
    // overwrite it with red.
    if (normal_.a == 0) normal_ = CountdownNum.color;
    CountdownNum.color = day <= kLastDays ? kLastDaysCounterColor : normal_;
}

}  // namespace vb
