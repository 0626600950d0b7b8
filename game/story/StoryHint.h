#pragma once

#include <string>
#include <string_view>

#include "game/board/StoryLocation.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"
#include "platform/ui/View.h"

namespace vb {

// The banner over the stage screen that scrolls the name of the next stage story's square,
// or "贏得選舉！" once none is left; it changes as soon as a story is counted.
class StoryHint : public ui::View {
  public:
    static constexpr const char* kNoStory = "贏得選舉！";

    StoryHint(ui::Templates& templates, std::string_view templateName, ui::Node* parent);

    void ShowMessage();
    // The name a location is shown with; empty for none.
    static std::string_view LocationName(const StoryLocation* location);

    ui::Text& m_TxtMsg;
    // The text (left-aligned in a node as wide as the banner) comes in at the banner's right
    // edge and leaves past its left one, then comes in once more and rests (RestX).
    float beginX = 580;
    float leftX = 0;
    float loop_time = 1;
    float speed = 90;
    std::string msg;
    float distance = 0;
    float duration = 0;
    float txtWidth = 0;

    // Where the text rests: centred in the strip when it fits, else at leftX.
    float RestX() const;

  private:
    void Scroll();
    // Moves the text from beginX to `to` over `seconds`.
    void Move(float to, float seconds);
    // The text's width on one line: CJK characters are as wide as the font is high.
    float PreferredWidth() const;

    HandleGroup handles_;
    Scheduler::Handle restart_ = 0;
    Scheduler::Handle move_ = 0;
    Subscription progressed_;
};

}  // namespace vb
