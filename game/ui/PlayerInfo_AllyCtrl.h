#pragma once

#include "platform/ui/Node.h"

namespace vb {

class StageData;
struct AllyBaseData;

// One ally slot of the information card.
class PlayerInfo_AllyCtrl {
  public:
    explicit PlayerInfo_AllyCtrl(ui::Node& node);

    ui::Text& allyName;
    ui::Text& abilityInfo;
    ui::Text& area;
    ui::Image& head;

    void ChangeContext(const AllyBaseData& ally, const StageData& stage);
    ui::Node& node() const { return node_; }

  private:
    ui::Node& node_;
};

}  // namespace vb
