#pragma once

#include <functional>
#include <string>

#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"

namespace vb {

class Resources;

// The stage screen's overlay: panels, the direction panel, the opening dialogue and the
// voting result.
//
// Until the dialogue player lands, an opening dialogue that can be read ends on the next
// frame.
class StageUIManager {
  public:
    StageUIManager(Scheduler& scheduler, const Resources& resources);
    virtual ~StageUIManager();
    StageUIManager(const StageUIManager&) = delete;
    StageUIManager& operator=(const StageUIManager&) = delete;

    // Plays the opening dialogue at resource path filepath and calls onEnd when it ends.
    // False, with "Failed to load story" logged, when the script cannot be read.
    virtual bool PlayOpeningDialogue(const std::string& filepath, std::function<void()> onEnd);

    // Asks the user's controls to enable or disable the map button and board scrolling.
    Event<bool> EnableMapOrScrollEvent;
    // The skip state; the opponent's input layer and move controller listen.
    Event<bool> _OnSkipOpponent;
    bool Skip() const { return _skip; }
    void SkipOpponentTurn(bool skip);

  private:
    bool _skip = false;
    const Resources& resources_;
    HandleGroup handles_;
};

}  // namespace vb
