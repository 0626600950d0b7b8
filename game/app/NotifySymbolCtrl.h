#pragma once

#include "platform/anim/Animator.h"
#include "platform/events/Event.h"
#include "platform/ui/View.h"

namespace vb {

// The notification symbol over the board: it pops up once and tells when it is done, so the
// stage-story logic and a tutorial lesson can go on after it.
class NotifySymbolCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageUI/NotifySymbol";
    static constexpr const char* kAppearClip = "NotifySymbol_Appear";
    static constexpr double kAppearSeconds = 1.2;

    NotifySymbolCtrl(Scheduler& scheduler, ui::Templates& templates, ui::Node* parent);

    // Plays the symbol's animation; its end raises OnAnimFinishedEvent.
    void Appear();

    Event<> OnAnimFinishedEvent;

  private:
    void OnClipEnd(const std::string& clip);

    Animator anim_;
};

}  // namespace vb
