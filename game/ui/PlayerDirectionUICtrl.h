#pragma once

#include "platform/events/Subscription.h"
#include "platform/ui/View.h"

namespace vb {

class PlayerSessionDataManager;
class StageManager;

// The arrow on a candidate's piece that shows the way it last chose.
class PlayerDirectionUICtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "Pieces/DirectionArrow";

    // The arrow's tree is built under parent (none: detached, for the piece to carry).
    PlayerDirectionUICtrl(ui::Templates& templates, PlayerSessionDataManager& pm,
                          ui::Node* parent = nullptr);

    // Listens for the session's load from now on; OnDisable stops every subscription.
    void OnEnable(StageManager& sm);
    void OnDisable();

    PlayerSessionDataManager& PM;
    ui::Image& arrow;

    // -1 hides the arrow; slot 0 points unrotated, each next slot a quarter turn clockwise.
    void SetDirection(int dir);

  private:
    void OnSessionLoaded();

    Subscription sessionLoaded_;
    Subscription directionSelected_;
};

}  // namespace vb
