/*
 * Runs a stage panel from opening to destruction and binds its optional confirm, cancel and ad
 * buttons. A confirm or cancel passes the closing_ guard, switches its button off, raises its
 * event and calls ClosePanel. That either destroys the panel at once or plays the close clip,
 * whose end leads to DestroyPanel. An unfinished ad leaves the panel open and arms its button
 * again. Neither closing_ nor destroyed_ is ever reset, so each step takes effect once.
 */
#include "game/ui/panels/BaseStagePanel.h"

#include <algorithm>

#include "game/ads/ShowAdCtrl.h"
#include "game/audio/SFXPlayer.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"
#include "platform/tween/Ease.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

namespace {

// Each state is named like its clip, which lets ShowClip compare CurrentState() with the clip
// names.
AnimatorController PanelClips() {
    AnimState open;
    open.name = BaseStagePanel::kOpenClip;
    open.clip = Clip{BaseStagePanel::kOpenClip, BaseStagePanel::kOpenSeconds};
    AnimState close;
    close.name = BaseStagePanel::kCloseClip;
    close.clip = Clip{BaseStagePanel::kCloseClip, BaseStagePanel::kCloseSeconds};
    return AnimatorController{{open, close}};
}

// Both clips are required. With only one, or no clip list, anim stays null and the panel opens and
// closes without animation.
bool HasPanelClips(const ui::Node& root) {
    const auto& clips = root.animatorClips();
    if (!clips) return false;
    auto has = [&](const char* name) {
        return std::find(clips->begin(), clips->end(), name) != clips->end();
    };
    return has(BaseStagePanel::kOpenClip) && has(BaseStagePanel::kCloseClip);
}

// Without a stage controller (a panel on its own) the user counts as on turn.
bool UsersTurn() {
    StageManager* sm = StageManager::self();
    PlayerSessionDataManager* current = sm ? sm->GetCurrentPlayerData() : nullptr;
    return current == nullptr || current->Player_idx() == 0;
}

}  // namespace

BaseStagePanel::BaseStagePanel(const Host& host, std::string_view templateName)
    : View(host.templates, templateName, host.parent), handles_(host.scheduler) {
    if (ui::Node* bg = root().FindDeep("BG")) BG = bg->Get<ui::Image>();
    ConfirmBtn = BindButton("ConfirmBtn", &BaseStagePanel::ClickConfirmBtn);
    CancelBtn = BindButton("CancelBtn", &BaseStagePanel::ClickCancelBtn);
    AdBtn = BindButton("AdBtn", &BaseStagePanel::ClickAdBtn);
    if (AdBtn) adCtrl_ = std::make_unique<ShowAdCtrl>(*AdBtn);
    if (HasPanelClips(root())) MakeAnimator(host.scheduler);
}

BaseStagePanel::~BaseStagePanel() = default;

std::unique_ptr<ButtonClickOnce> BaseStagePanel::BindButton(std::string_view name,
                                                            void (BaseStagePanel::*click)()) {
    ui::Node* node = root().FindDeep(name);
    if (node == nullptr) return nullptr;
    auto button = std::make_unique<ButtonClickOnce>(*node);
    // A pointer to a virtual member still calls the override, so a derived ClickConfirmBtn runs
    // although the base binds the button.
    button->onClick().Add([this, click] { (this->*click)(); });
    return button;
}

void BaseStagePanel::MakeAnimator(Scheduler& scheduler) {
    anim = std::make_unique<Animator>(scheduler, PanelClips());
    anim->OnClipEnd.Add([this](const std::string& clip) {
        if (clip == kCloseClip) DestroyPanel();
    });
    // Kept before the first ShowClip, which scales from this value each frame; scaling from the
    // current size would compound.
    scale_ = root().scale();
    handles_.EveryFrame([this](double) { ShowClip(); });
}

void BaseStagePanel::ShowClip() {
    const std::string& clip = anim->CurrentState();
    float size = 1, alpha = 1;
    if (clip == kOpenClip) {
        // The fade ends halfway: at 0.15 of 0.3 seconds t is 0.5 and alpha is already 1, while the
        // size goes on easing.
        const auto t = static_cast<float>(std::min(anim->StateTime() / kOpenSeconds, 1.0));
        size = 0.8f + 0.2f * ApplyEase(Ease::OutBack, t);
        alpha = std::min(1.0f, 2 * t);
    } else if (clip == kCloseClip) {
        // At 0.125 of 0.25 seconds t is 0.5, so alpha is 0.5 and the size 1 - 0.15 * 0.25 =
        // 0.9625.
        const auto t = static_cast<float>(std::min(anim->StateTime() / kCloseSeconds, 1.0));
        size = 1 - 0.15f * ApplyEase(Ease::InQuad, t);
        alpha = 1 - t;
    }
    root().SetScale({scale_.x * size, scale_.y * size});
    // The group is added once alpha first drops below 1. From then on it is written every frame,
    // or the panel would stay slightly transparent after opening.
    if (alpha < 1 || root().Get<ui::CanvasGroup>()) root().Add<ui::CanvasGroup>().alpha = alpha;
}

void BaseStagePanel::OpenPanel(bool skip) {
    _skip = skip;
    if (anim && !skip) anim->Play(kOpenClip);
    // The sound plays in the skip style too; an empty OpenSFX silences it.
    SFXPlayer* sfx = SFXPlayer::self();
    if (!OpenSFX.empty() && sfx != nullptr) sfx->PlayEffectDelayed(OpenSFX, PlayOpenSFX_delay);
}

void BaseStagePanel::SetupAdsListener(const std::vector<std::function<void()>>& funcs) {
    for (const auto& func : funcs)
        OnWatchedAdEvent.Add(func);
}

void BaseStagePanel::ClickConfirmBtn() {
    if (closing_) return;
    DisableBtn(ConfirmBtn.get());
    OnConfirmBtnClickedEvent.Invoke();
    ClosePanel();
}

void BaseStagePanel::ClickCancelBtn() {
    if (closing_) return;
    DisableBtn(CancelBtn.get());
    OnCancelBtnClickedEvent.Invoke();
    ClosePanel();
}

void BaseStagePanel::ClickAdBtn() {
    if (closing_ || !adCtrl_) return;
    DisableBtn(AdBtn.get());
    // The ad control drops its listeners after every ad, so each ad is listened to anew:
    // a second try after a skipped ad still pays.
    adCtrl_->OnWatchedAdEvent.Add([this](bool finished) { OnWatchedAd(finished); });
    adCtrl_->ShowAd();
}

void BaseStagePanel::OnWatchedAd(bool finished) {
    Log::Infof("show result {}", finished ? "True" : "False");
    // The panel may have closed while the ad ran; then not even a finished ad runs the bonus
    // actions.
    if (closing_) return;
    if (finished) {
        OnWatchedAdEvent.Invoke();
        ClosePanel();
    } else {
        EnableBtn(AdBtn.get());
    }
}

void BaseStagePanel::ClosePanel() {
    if (closing_) return;
    // Set before the clip starts, so presses during the closing animation are already refused.
    closing_ = true;
    if (!anim || _skip) {
        DestroyPanel();
    } else {
        anim->Play(kCloseClip);
    }
}

void BaseStagePanel::DestroyPanel() {
    if (destroyed_) return;
    destroyed_ = true;
    closing_ = true;
    // Stops the per-frame ShowClip before the root it scales is destroyed.
    handles_.CancelAll();
    if (anim) anim->SetEnabled(false);
    root().Destroy();
    // Must stay the last statement: the owner may release the panel here, after which no member
    // can be touched.
    OnDestroyed.Invoke();
}

void BaseStagePanel::EnableBtn(ButtonClickOnce* btn) {
    if (btn == nullptr) return;
    // Re-armed too: a button switched on again must take the user's next tap.
    btn->ResetClick(true);
    btn->SetEnabled(true);
}

void BaseStagePanel::EnableBtn(std::initializer_list<ButtonClickOnce*> btns) {
    for (ButtonClickOnce* btn : btns)
        EnableBtn(btn);
}

void BaseStagePanel::DisableBtn(ButtonClickOnce* btn) {
    // On the opponent's turn the button stays on, and closing_ is what stops a second confirm or
    // cancel.
    if (btn != nullptr && UsersTurn()) btn->SetEnabled(false);
}

void BaseStagePanel::DisableBtn(std::initializer_list<ButtonClickOnce*> btns) {
    for (ButtonClickOnce* btn : btns)
        DisableBtn(btn);
}

}  // namespace vb
