/*
 * Runs one skill button from press to activation. A press shows an ad, its result comes back
 * through a one-time subscription, and the result either readies the next video or locks the
 * button and announces the skill's index. The label follows the ads' readiness until then.
 */
#include "game/abilities/StartingSkillBtnCtrl.h"

#include <fmt/format.h>

#include "game/abilities/StartingSkillsManager.h"
#include "game/data/BaseStartingSkill.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vb {

StartingSkillBtnCtrl::StartingSkillBtnCtrl(ui::Templates& templates, ui::Node& parent)
    : View(templates, kTemplate, &parent),
      _skillName(Bind<ui::Text>("SkillName")),
      _description(Bind<ui::Text>("Description")),
      _video_icon(BindNode("ActivationBtn/VideoIcon")),
      _activateBtnText(Bind<ui::Text>("ActivationBtn/Label")),
      _activationBtn(std::make_unique<ButtonClickOnce>(BindNode("ActivationBtn"))),
      showAd(std::make_unique<ShowAdCtrl>(*_activationBtn)) {
    _activationBtn->onClick().Add([this] { ClickBtn(); });
    ready_ = showAd->OnAdsReadyEvent.Subscribe([this](bool ready) { OnAdsReady(ready); });
}

StartingSkillBtnCtrl::~StartingSkillBtnCtrl() = default;

void StartingSkillBtnCtrl::SetupContext(StartingSkillsManager& SSM, int index,
                                        const BaseStartingSkill& skill) {
    _SSM = &SSM;
    skill_index = index;
    _skillName.text = skill.Definition().Skill_name();
    _description.text = skill.Definition().Description();
    _activationBtn->SetMaxClick(skill.Definition().Ad_times());
    ChangeActivationBtnTextNumber();
    // Each call adds another listener, so a button is set up once; the manager is captured by
    // reference and must outlive it.
    OnSelectSkillEvent.Add([&SSM](int idx) { SSM.SelectSkill(idx); });
}

void StartingSkillBtnCtrl::ChangeActivationBtnTextNumber() {
    _video_icon.SetActive(true);
    // With three videos asked and one press made, the label reads "x 2".
    const int left = _activationBtn->Max_click() - _activationBtn->Clicked();
    _activateBtnText.text = fmt::format("x {}", left);
}

void StartingSkillBtnCtrl::OnAdsReady(bool ready) {
    if (ready) {
        ChangeActivationBtnTextNumber();
        return;
    }
    _video_icon.SetActive(false);
    _activateBtnText.text = kAdsNotReady;
}

void StartingSkillBtnCtrl::ClickBtn() {
    // Subscribed before the ad is shown so its result cannot be missed.
    watched_ = showAd->OnWatchedAdEvent.Subscribe([this](bool watched) { OnWatchedAd(watched); });
    showAd->ShowAd();
}

void StartingSkillBtnCtrl::OnWatchedAd(bool watched) {
    watched_.Reset();
    if (!watched) return;
    // For a skill of three videos, the first two results fall through to prepare another ad and
    // the third activates.
    if (_activationBtn->Clicked() == _activationBtn->Max_click()) {
        SelectSkill();
        return;
    }
    showAd->SetupAds();
    ChangeActivationBtnTextNumber();
}

void StartingSkillBtnCtrl::SelectSkill() {
    enabled_ = false;
    // Both readiness subscriptions go before the button is greyed; otherwise the next ready signal
    // would enable it again and overwrite the activated label.
    ready_.Reset();
    showAd->OnDisable();
    _activationBtn->interactable(false);
    _activationBtn->SetEnabled(false);
    _video_icon.SetActive(false);
    _activateBtnText.text = kActivated;
    _activationBtn->node().Add<ui::Image>().sprite = _activatedSprite;
    // Raised last, so listeners find the button already locked and Activated() true.
    OnSelectSkillEvent.Invoke(skill_index);
}

}  // namespace vb
