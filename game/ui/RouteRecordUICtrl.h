#pragma once

#include "game/board/BoardTypes.h"
#include "platform/ui/Node.h"

namespace vb {

// One core's mark in a status box's route record, shown once the core's route is done.
class RouteRecordUICtrl {
  public:
    RouteRecordUICtrl(ui::Node& node, Region region) : _coreRegion(region), node_(node) {}

    Region CoreRegion() const { return _coreRegion; }
    ui::Node& node() const { return node_; }

  private:
    Region _coreRegion;
    ui::Node& node_;
};

}  // namespace vb
