#pragma once

#include <string>

#include "platform/events/Subscription.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Color.h"
#include "platform/ui/Node.h"

namespace vb {

class StageManager;
class StageSessionDataManager;

// The days left until voting day, "5天", red in the last days; each of those days arrives
// with the counter beating twice.
class CountdownCtrl {
  public:
    static constexpr int kLastDays = 3;
    // The last days' red: light on the turn banner's dark strip, deep on the counter's
    // light plate.
    static constexpr ui::Color kLastDaysColor{1, 0.62f, 0.5f, 1};
    static constexpr ui::Color kLastDaysCounterColor{0.65f, 0.16f, 0.1f, 1};
    static constexpr double kPulseSeconds = 0.9;
    // How much larger the counter grows at each beat.
    static constexpr float kPulseGrowth = 0.28f;

    CountdownCtrl(ui::Node& node, StageSessionDataManager& stageSession, Tweener& tweener);

    ui::Text& CountdownNum;

    // Listens for the session's load from now on; OnDisable stops.
    void OnEnable(StageManager& sm);
    void OnDisable();
    void ChangeDayNumber(int day);
    ui::Node& node() const { return node_; }

    static std::string DayText(int day);

  private:
    void Pulse();

    ui::Node& node_;
    StageSessionDataManager& stageSession_;
    Tweener& tweener_;
    Tweener::Handle pulse_ = 0;
    ui::Color normal_{0, 0, 0, 0};  // the colour before the last days, once read
    Subscription loaded_, changed_;
};

}  // namespace vb
