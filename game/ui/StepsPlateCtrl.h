#pragma once

#include <array>
#include <string>

#include "platform/events/Subscription.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Node.h"

namespace vb {

class StageManager;

// Beside the day counter, the steps a roll has left to walk, "4 步": up from the roll's
// result until the piece has used them, one less at every step, with a small pop whenever the
// number changes.
class StepsPlateCtrl {
  public:
    static constexpr double kPopSeconds = 0.2;
    static constexpr float kPopScale = 1.25f;

    StepsPlateCtrl(ui::Node& node, Tweener& tweener);
    ~StepsPlateCtrl();
    StepsPlateCtrl(const StepsPlateCtrl&) = delete;
    StepsPlateCtrl& operator=(const StepsPlateCtrl&) = delete;

    ui::Text& Steps;

    // Listens for the session's load from now on; OnDisable stops.
    void OnEnable(StageManager& sm);
    void OnDisable();
    // Shown for steps above 0, hidden otherwise.
    void SetSteps(int steps);
    ui::Node& node() const { return node_; }

    static std::string StepsText(int steps);

  private:
    ui::Node& node_;
    Tweener& tweener_;
    Tweener::Handle pop_ = 0;
    Subscription loaded_;
    std::array<Subscription, 2> changed_;
};

}  // namespace vb
