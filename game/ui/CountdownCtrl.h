#pragma once

#include <string>

#include "platform/events/Subscription.h"
#include "platform/ui/Node.h"

namespace vb {

class StageManager;
class StageSessionDataManager;

// The days left until voting day, "5天".
class CountdownCtrl {
  public:
    CountdownCtrl(ui::Node& node, StageSessionDataManager& stageSession);

    ui::Text& CountdownNum;

    // Listens for the session's load from now on; OnDisable stops.
    void OnEnable(StageManager& sm);
    void OnDisable();
    void ChangeDayNumber(int day);
    ui::Node& node() const { return node_; }

    static std::string DayText(int day);

  private:
    ui::Node& node_;
    StageSessionDataManager& stageSession_;
    Subscription loaded_, changed_;
};

}  // namespace vb
