/*
 * Holds a stage story back until the symbol's animation has ended and the hint lesson is done.
 */
#include "game/tutorial/TutorialAgent_Story.h"

#include "game/app/NotifySymbolCtrl.h"

namespace vb {

TutorialAgent_Story::TutorialAgent_Story(TutorialManager& manager)
    : TutorialAgent(manager), storyHintActivity(*this) {}

bool TutorialAgent_Story::TeachOnSymbol(NotifySymbolCtrl& symbol, ui::Node* hintBanner,
                                        std::function<void()> story) {
    if (Recorded(TutorialType::STORY)) return false;
    storyHintActivity.symbol = &symbol.root();
    storyHintActivity.hintBanner = hintBanner;
    animEnd_ = symbol.OnAnimFinishedEvent.Subscribe([this, story = std::move(story)] {
        animEnd_.Reset();
        // Recorded meanwhile (taught on another screen): nothing to teach.
        if (Recorded(TutorialType::STORY)) {
            story();
            return;
        }
        TeachActivity(storyHintActivity);
        storyHintActivity._Done_Event.Add(story);
    });
    // From here on the story belongs to the agent: it plays right after the animation if the
    // lesson was recorded meanwhile, otherwise when the lesson is done. The caller must not play
    // it too.
    return true;
}

}  // namespace vb
