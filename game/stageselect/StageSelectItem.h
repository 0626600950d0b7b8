#pragma once

#include <functional>

#include "platform/events/Subscription.h"

namespace vb {

class StageSelectUIManager;

// The open-or-closed state of one item of the map (a stage, a stage story, a chapter): only
// one is open at a time, and opening another closes it unless the map is being dragged.
class StageSelectItem {
  public:
    // show shows or hides the item's extra part.
    StageSelectItem(StageSelectUIManager& manager, std::function<void(bool)> show);

    void Toggle();
    void Open();
    void Close();
    bool Opened() const { return _clicked; }

  private:
    StageSelectUIManager& manager_;
    std::function<void(bool)> show_;
    bool _clicked = false;
    Subscription recover_;
};

}  // namespace vb
