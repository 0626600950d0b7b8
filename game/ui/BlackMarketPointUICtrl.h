#pragma once

#include <string>

#include "platform/events/Subscription.h"
#include "platform/ui/Node.h"

namespace vb {

class PlayerSessionDataManager;
class StageManager;

// The user's black-market points, "黑市贊助點數：3".
class BlackMarketPointUICtrl {
  public:
    explicit BlackMarketPointUICtrl(ui::Node& node);

    PlayerSessionDataManager* PM = nullptr;
    ui::Text& BlackMarketPointNum;

    // Listens for the session's load from now on; OnDisable stops.
    void OnEnable(StageManager& sm);
    void OnDisable();
    void SetBlackMarketPoint();
    ui::Node& node() const { return node_; }

  private:
    ui::Node& node_;
    Subscription loaded_, changed_;
};

}  // namespace vb
