/*
 * Plays the symbol's single clip and hides the view again afterwards. Appear shows the root and
 * starts the clip; the animator's clip-end event then leads to OnClipEnd, which tells the
 * listeners.
 */
#include "game/app/NotifySymbolCtrl.h"

namespace vb {

namespace {

AnimatorController AppearController() {
    AnimState appear;
    appear.name = NotifySymbolCtrl::kAppearClip;
    appear.clip = Clip{NotifySymbolCtrl::kAppearClip, NotifySymbolCtrl::kAppearSeconds};
    return AnimatorController{{appear}};
}

}  // namespace

NotifySymbolCtrl::NotifySymbolCtrl(Scheduler& scheduler, ui::Templates& templates, ui::Node* parent)
    : View(templates, kTemplate, parent), anim_(scheduler, AppearController()) {
    root().SetActive(false);
    anim_.OnClipEnd.Add([this](const std::string& clip) { OnClipEnd(clip); });
}

void NotifySymbolCtrl::Appear() {
    root().SetActive(true);
    anim_.Play(kAppearClip);
}

void NotifySymbolCtrl::OnClipEnd(const std::string& clip) {
    if (clip != kAppearClip) return;
    // The clip ends with the symbol gone.
    root().SetActive(false);
    // Raised after the root is hidden, so a listener that calls Appear again is not undone by the
    // hiding.
    OnAnimFinishedEvent.Invoke();
}

}  // namespace vb
