#pragma once

#include <memory>
#include <string>

#include "game/ads/ShowAdCtrl.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/View.h"

namespace vb {

class StartingSkillsManager;
struct BaseStartingSkill;

// One offered starting skill: each press of its activation button plays one video, and the
// video that finishes once every press is made activates the skill. A press whose video is
// skipped or fails is used up all the same.
class StartingSkillBtnCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StartingSkills/StartingSkillBtn";
    static constexpr const char* kAdsNotReady = "廣告準備中";
    static constexpr const char* kActivated = "已啟用";

    // Built under parent; SetupContext gives it its skill. Listens to the ads' readiness.
    StartingSkillBtnCtrl(ui::Templates& templates, ui::Node& parent);
    ~StartingSkillBtnCtrl() override;

    StartingSkillsManager* _SSM = nullptr;
    ui::Text& _skillName;
    ui::Text& _description;
    ui::Node& _video_icon;
    std::string _activatedSprite = "Sprites/UI/ButtonConfirm";
    ui::Text& _activateBtnText;
    std::unique_ptr<ButtonClickOnce> _activationBtn;
    std::unique_ptr<ShowAdCtrl> showAd;
    int skill_index = -1;
    Event<int> OnSelectSkillEvent;

    void SetupContext(StartingSkillsManager& SSM, int index, const BaseStartingSkill& skill);
    void ChangeActivationBtnTextNumber();
    void OnAdsReady(bool ready);
    void ClickBtn();
    void OnWatchedAd(bool watched);
    void SelectSkill();
    bool Activated() const { return !enabled_; }

  private:
    Subscription ready_;
    Subscription watched_;
    bool enabled_ = true;
};

}  // namespace vb
