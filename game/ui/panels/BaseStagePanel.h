#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"
#include "platform/ui/View.h"

namespace vb {

class ButtonClickOnce;
class ShowAdCtrl;

// A window of the stage screen through which the candidate on turn decides; every kind of
// panel derives from it. The user taps its buttons, the opponent presses the same ones. A
// panel is never reused: it lives from its creation to its destruction after closing.
//
// The template may hold "BG", "ConfirmBtn", "CancelBtn" and "AdBtn" anywhere in its tree,
// and an animator on its root with the clips "Panel_Open" and "Panel_Close".
class BaseStagePanel : public ui::View {
  public:
    // What the stage screen gives every panel it opens.
    struct Host {
        Scheduler& scheduler;
        ui::Templates& templates;
        ui::Node* parent = nullptr;
    };

    static constexpr const char* kOpenClip = "Panel_Open";
    static constexpr const char* kCloseClip = "Panel_Close";
    static constexpr double kOpenSeconds = 0.3;
    static constexpr double kCloseSeconds = 0.25;

    BaseStagePanel(const Host& host, std::string_view templateName);
    ~BaseStagePanel() override;

    ui::Image* BG = nullptr;
    std::unique_ptr<ButtonClickOnce> ConfirmBtn;
    std::unique_ptr<ButtonClickOnce> CancelBtn;
    std::unique_ptr<ButtonClickOnce> AdBtn;
    Event<> OnConfirmBtnClickedEvent;
    Event<> OnCancelBtnClickedEvent;
    // The bonus actions of a watched ad, in order.
    Event<> OnWatchedAdEvent;
    std::unique_ptr<Animator> anim;
    std::string OpenSFX = "WindowOpen";
    float PlayOpenSFX_delay = 0.2f;

    // Opens in the skip style (no clips) when skip is true.
    virtual void OpenPanel(bool skip);
    // The actions a watched ad runs in place of the confirm listeners.
    virtual void SetupAdsListener(const std::vector<std::function<void()>>& funcs);
    virtual void ClickConfirmBtn();
    virtual void ClickCancelBtn();
    // The confirm of the candidate on turn, where each side has its own.
    virtual ButtonClickOnce* TurnConfirmBtn() { return ConfirmBtn.get(); }
    virtual void ClickAdBtn();
    virtual void OnWatchedAd(bool finished);
    virtual void ClosePanel();
    void DestroyPanel();

    // Switch existing buttons on and re-arm them, whoever is on turn.
    void EnableBtn(ButtonClickOnce* btn);
    void EnableBtn(std::initializer_list<ButtonClickOnce*> btns);
    // Switch existing buttons off, only while the user is on turn: a second tap does nothing.
    void DisableBtn(ButtonClickOnce* btn);
    void DisableBtn(std::initializer_list<ButtonClickOnce*> btns);

    bool Skip() const { return _skip; }
    ShowAdCtrl* AdCtrl() const { return adCtrl_.get(); }
    bool Closing() const { return closing_; }
    bool Destroyed() const { return destroyed_; }
    // Raised once, when the panel's object has been destroyed; its owner lets it go then.
    Event<> OnDestroyed;

  protected:
    Scheduler& scheduler() const { return handles_.scheduler(); }
    HandleGroup& handles() { return handles_; }

  private:
    std::unique_ptr<ButtonClickOnce> BindButton(std::string_view name,
                                                void (BaseStagePanel::*click)());
    void MakeAnimator(Scheduler& scheduler);
    // What the open and close clips show: the panel swelling into place as it fades in, and
    // sinking as it fades out.
    void ShowClip();

    HandleGroup handles_;
    std::unique_ptr<ShowAdCtrl> adCtrl_;
    bool _skip = false;
    // Set by the first close: a closing panel acts on no further press.
    bool closing_ = false;
    bool destroyed_ = false;
    Vector2 scale_{1, 1};  // the template's own
};

}  // namespace vb
