/*
 * Shows a destiny event either as a question with two choices or as a result with its money and
 * popularity. Three buttons can confirm, and UseAsConfirm moves the one in use into the base's
 * ConfirmBtn, so the base's click handling acts on the button that form shows. The others wait in
 * confirms_, and the raw pointers reach all three wherever they are held. A press raises
 * OnConfirm_Or_Cancel_BtnClickedEvent first, then goes through the base's own click and close.
 */
#include "game/ui/panels/DestinyPanelCtrl.h"

#include <fmt/format.h>

#include "game/data/DestinyBaseEvent.h"
#include "game/data/GameDataManager.h"
#include "game/events/destiny/DestinyPayout.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "game/ui/StageUIManager.h"
#include "platform/text/Utf16Text.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

namespace {

// A caption button is 40 per UTF-16 unit of its caption, plus 30, wide.
constexpr float kCaptionUnitWidth = 40;
constexpr float kCaptionPadding = 30;

std::unique_ptr<ButtonClickOnce> MakeButton(ui::Node& node) {
    return std::make_unique<ButtonClickOnce>(node);
}

// Unlike the base's test, no stage or no current player counts as false, so a panel outside a
// stage never offers the ad form.
bool UsersTurnInStage() {
    const StageManager* sm = StageManager::self();
    const PlayerSessionDataManager* current = sm ? sm->GetCurrentPlayerData() : nullptr;
    return current != nullptr && current->Player_idx() == 0;
}

}  // namespace

thread_local DestinyPanelCtrl* DestinyPanelCtrl::self_ = nullptr;

DestinyPanelCtrl::DestinyPanelCtrl(const Host& host)
    : BaseStagePanel(host, kTemplate),
      Context(Bind<ui::Text>("Unlocked/Context")),
      AdBtnText(Bind<ui::Text>("AdBtn/AdBtnText")),
      AdHintText(Bind<ui::Text>("AdHintText")),
      EventTitle(Bind<ui::Text>("EventTitle")),
      MoneyText(BindNode("Unlocked/MoneyText"), true),
      PopText(BindNode("Unlocked/PopText"), false),
      AdBtnImage(Bind<ui::Image>("AdBtn")),
      TargetHead(BindNode("Unlocked/TargetHead")),
      Locked(BindNode("Locked")),
      Unlocked(BindNode("Unlocked")),
      confirms_{MakeButton(BindNode("AcceptBtn")), MakeButton(BindNode("ConfirmBtn_M")),
                MakeButton(BindNode("Ad_ConfirmBtn"))} {
    self_ = this;
    OpenSFX = kOpenSound;
    // Taken while confirms_ still holds all three. Later moves pass on ownership, not the buttons
    // themselves, so these pointers stay valid.
    AcceptBtn = confirms_[kAccept].get();
    ConfirmBtn_M = confirms_[kConfirm_M].get();
    Ad_ConfirmBtn = confirms_[kAd_Confirm].get();
    for (auto& button : confirms_)
        button->onClick().Add([this] { ClickConfirmBtn(); });
    // After the loop above, because it empties a slot of confirms_ that the loop would
    // dereference.
    UseAsConfirm(kConfirm_M);
}

DestinyPanelCtrl::~DestinyPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

DestinyPanelCtrl* DestinyPanelCtrl::self() {
    return self_;
}

void DestinyPanelCtrl::UseAsConfirm(Form form) {
    // The old button goes back to its slot before the new one is taken, so asking for the current
    // form again returns the same button instead of null.
    if (ConfirmBtn) confirms_[static_cast<std::size_t>(confirm_form_)] = std::move(ConfirmBtn);
    ConfirmBtn = std::move(confirms_[form]);
    confirm_form_ = form;
}

void DestinyPanelCtrl::ClickConfirmBtn() {
    // The base checks this as well, but only after the event below would have been raised a second
    // time.
    if (Closing()) return;
    OnConfirm_Or_Cancel_BtnClickedEvent.Invoke(true);
    BaseStagePanel::ClickConfirmBtn();
}

void DestinyPanelCtrl::ClickCancelBtn() {
    if (Closing()) return;
    OnConfirm_Or_Cancel_BtnClickedEvent.Invoke(false);
    BaseStagePanel::ClickCancelBtn();
}

void DestinyPanelCtrl::SetCaption(ButtonClickOnce& button, const std::string& caption) {
    if (ui::Node* label = button.node().Find("Label")) label->Add<ui::Text>().text = caption;
    // A caption of four common Chinese characters gives 4 * 40 + 30 = 190. A character outside the
    // basic plane counts as two units, and an empty caption leaves 30.
    const float units = static_cast<float>(Utf16Text::Utf16Length(caption));
    ui::Node& node = button.node();
    node.SetSize({kCaptionUnitWidth * units + kCaptionPadding, node.size().y});
}

void DestinyPanelCtrl::ShowMessage(const DestinyBaseEvent& destiny_event) {
    TargetHead.node().SetActive(false);
    ConfirmBtn_M->node().SetActive(false);
    AcceptBtn->node().SetActive(true);
    if (CancelBtn) CancelBtn->node().SetActive(true);
    UseAsConfirm(kAccept);
    // The record book shows the question without letting it be answered.
    if (StageUIManager::self() == nullptr) {
        AcceptBtn->SetEnabled(false);
        if (CancelBtn) CancelBtn->SetEnabled(false);
    }
    // The question shows the money the choice would cost; popularity is known only with the
    // result.
    MoneyText.SetNum(destiny_event.Spend_money());
    PopText.SetNum(0);
    SetCaption(*AcceptBtn, destiny_event.Choice_1());
    if (CancelBtn) SetCaption(*CancelBtn, destiny_event.Choice_2());
    Context.text = destiny_event.Pre_message();
    // An empty title keeps the text already there.
    if (!destiny_event.Event_title().empty()) EventTitle.text = destiny_event.Event_title();
}

void DestinyPanelCtrl::ShowResult(int stage, const std::string& eventTitle,
                                  const DestinyResult& result) {
    TargetHead.node().SetActive(true);
    AcceptBtn->node().SetActive(false);
    if (CancelBtn) CancelBtn->node().SetActive(false);
    Context.text = result.Post_message;
    if (!eventTitle.empty()) EventTitle.text = eventTitle;
    const int money = DestinyPayout::Money(result);
    const int popularity = DestinyPayout::Popularity(result);
    // A result that changes neither value has no one to point at, so the head is hidden again.
    if (money != 0 || popularity != 0) {
        ChangeTargetHead(stage, result);
    } else {
        TargetHead.node().SetActive(false);
    }
    MoneyText.SetNum(money);
    PopText.SetNum(popularity);
    // Only the user is offered an ad, and a multiplier of zero or less means there is none for
    // this result.
    if (UsersTurnInStage() && result.Post_ad_multiplier > 0) ShowAdForm(result, money, popularity);
}

void DestinyPanelCtrl::ShowAdForm(const DestinyResult& result, int money, int popularity) {
    ConfirmBtn_M->node().SetActive(false);
    Ad_ConfirmBtn->node().SetActive(true);
    UseAsConfirm(kAd_Confirm);
    if (AdBtn) AdBtn->node().SetActive(true);
    AdHintText.node().SetActive(true);
    // One negative value is enough to count as a loss. With a multiplier of 2 a loss shows "2x",
    // while a gain shows "3x", the multiplier plus one.
    if (money < 0 || popularity < 0) {
        AdBtnText.text = kLightenText;
        AdBtnText.node().SetScale({kLightenScale, kLightenScale});
        AdHintText.text = fmt::format("{}x", result.Post_ad_multiplier);
    } else {
        AdHintText.text = fmt::format("{}x", result.Post_ad_multiplier + 1);
    }
}

void DestinyPanelCtrl::ChangeTargetHead(int stage, const DestinyResult& result) {
    // The record book names the candidates by role: 2 the opponent, -1 the user.
    int target = DestinyPayout::GetTargetIdx(result);
    if (target == 2) target = 1;
    if (target == -1) target = 0;
    const GameDataManager* data = GameDataManager::self();
    const StageData* stageData = data ? data->Data().GetStageData(stage) : nullptr;
    // Only 0 and 1 may index PlayerDefinitions below. Any other target, absent game data or an
    // unknown stage hides the head.
    if (stageData == nullptr || (target != 0 && target != 1)) {
        TargetHead.node().SetActive(false);
        return;
    }
    TargetHead.SetupHead(stageData->PlayerDefinitions()[static_cast<std::size_t>(target)]);
}

void DestinyPanelCtrl::ShowLocked(bool locked) {
    // Exactly one of the two nodes is active after each call.
    Locked.SetActive(locked);
    Unlocked.SetActive(!locked);
}

}  // namespace vb
