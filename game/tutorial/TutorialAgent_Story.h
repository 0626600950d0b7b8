#pragma once

#include <functional>

#include "game/tutorial/TutorialActivity_StoryHint.h"
#include "game/tutorial/TutorialAgent.h"
#include "platform/events/Subscription.h"

namespace vb {

class NotifySymbolCtrl;

// The story lesson, over the first stage story's notify symbol.
class TutorialAgent_Story : public TutorialAgent {
  public:
    explicit TutorialAgent_Story(TutorialManager& manager);

    TutorialActivity_StoryHint storyHintActivity;

    // A stage story was announced by symbol: once its animation ends the lesson is taught,
    // and story plays when the lesson is done. False, with nothing taken over, when the
    // lesson is recorded: the caller plays the story itself.
    bool TeachOnSymbol(NotifySymbolCtrl& symbol, ui::Node* hintBanner, std::function<void()> story);

  private:
    Subscription animEnd_;
};

}  // namespace vb
