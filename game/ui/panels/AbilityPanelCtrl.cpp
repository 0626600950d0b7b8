/*
 * Builds one button per ability and carries a tap from the button to the ability's card and on to
 * the listeners that fire it. The buttons start switched off; loading the session fills in icons
 * and cooldowns, then subscribes to later cooldown changes and turn starts. ClickAbilityBtn stores
 * the tapped index that UseAbility sends out, so the click has to come first. After construction
 * the class switches its buttons through EnableAbilityBtn, where the used-this-turn flag can
 * refuse it.
 */
#include "game/ui/panels/AbilityPanelCtrl.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"
#include "game/ui/StageUIManager.h"
#include "game/ui/UserUICtrl.h"
#include "game/ui/panels/ShowAbilityCardPanelCtrl.h"
#include "platform/ui/Button.h"

namespace vb {

thread_local AbilityPanelCtrl* AbilityPanelCtrl::self_ = nullptr;

AbilityPanelCtrl* AbilityPanelCtrl::self() {
    return self_;
}

AbilityPanelCtrl::AbilityPanelCtrl(ui::Templates& templates, StageUIManager& stageUI,
                                   UserUICtrl& userUI, PlayerSessionDataManager& pm,
                                   PlayerTurnCtrl& playerTurnCtrl, ui::UIModel* ui)
    : View(templates, kTemplate, nullptr),
      PM(pm),
      playerTurnCtrl(playerTurnCtrl),
      stageUI_(stageUI),
      userUI_(userUI) {
    self_ = this;
    if (ui != nullptr) ui->AddCanvas(root().shared_from_this());
    ui::Node& row = BindNode("AbilityBtns");
    // Half a spacing below the upper edge: a row 510 high gives 255 - 85 = 170, so three buttons
    // stand at 170, 0 and -170.
    const float top = row.size().y / 2 - kBtnSpacing / 2;
    for (int idx = 0; idx < PM.GetAbilityCount(); ++idx) {
        auto& btn = AbilityBtns.emplace_back(std::make_unique<AbilityBtnCtrl>(templates, row));
        btn->root().SetPosition({0, top - kBtnSpacing * static_cast<float>(idx)});
        btn->button.enabled = false;
        btn->button.onClick.Add([this, idx] { ClickAbilityBtn(idx); });
    }
}

AbilityPanelCtrl::~AbilityPanelCtrl() {
    // A newer panel may have taken self_ over; its pointer must survive this one's end.
    if (self_ == this) self_ = nullptr;
}

void AbilityPanelCtrl::OnEnable(StageManager& sm) {
    sessionLoaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { OnSessionLoaded(); });
}

void AbilityPanelCtrl::OnDisable() {
    sessionLoaded_.Reset();
    maxCD_.Reset();
    remainingCD_.Reset();
    startTurn_.Reset();
}

void AbilityPanelCtrl::OnSessionLoaded() {
    for (int idx = 0; idx < static_cast<int>(AbilityBtns.size()); ++idx) {
        AbilityBtnCtrl& btn = *AbilityBtns[static_cast<std::size_t>(idx)];
        if (const AbilityDefinition* def = PM.GetAbilityDef(idx)) btn.ChangeIcon(def->Icon());
        btn.ChangeMaxCD(PM.GetAbilityMaxCD(idx));
        // Written straight to the button, so an ability that is ready at load raises no
        // CallTutorialOnAbilityAvailable; ReadyAbilityBtn finds such a one.
        btn.ChangeRemainingCD(PM.GetAbilityRemainingCD(idx));
    }
    maxCD_ =
        PM.OnAbilityMaxCDChangedEvent.Subscribe([this](int idx, int cd) { ChangeMaxCD(idx, cd); });
    remainingCD_ = PM.OnAbilityRemainingCDChangedEvent.Subscribe(
        [this](int idx, int cd) { ChangeRemainingCD(idx, cd); });
    // Clears the flag only: the buttons stay off until EnableAbilityBtn is called.
    startTurn_ = playerTurnCtrl.OnStartTurn.Subscribe([this] { usedThisTurn_ = false; });
}

void AbilityPanelCtrl::ClickAbilityBtn(int idx) {
    const AbilityDefinition* def = PM.GetAbilityDef(idx);
    if (def == nullptr) return;
    userUI_.ClickAbilityCard(true);
    EnableAbilityBtn(false);
    selected_idx = idx;
    ShowAbilityCardPanelCtrl& card = stageUI_.Show_ShowAbilityCardPanel(
        this, *def, PM.GetAbilityLevel(idx), PM.GetAbilityMaxCD(idx), PM.GetAbilityRemainingCD(idx),
        PM.GetAbilityRemainingEffectiveTurn(idx) > 0);
    card.OnCancelBtnClickedEvent.Add([this] {
        EnableAbilityBtn();
        CloseAbilityCard();
    });
    OnAbilityBtnClickedEvent.Invoke(idx);
}

void AbilityPanelCtrl::UseAbility() {
    // Listeners run before the flag is set; if one switches the buttons on, the call below
    // switches them off again.
    OnUseAbilityEvent.Invoke(selected_idx);
    userUI_.ClickAbilityCard(false);
    EnableAbilityBtn(false);
    usedThisTurn_ = true;
}

void AbilityPanelCtrl::EnableAbilityBtn(bool enable) {
    // Until _taught_rolldice is set, calls in either direction change nothing. After a use only
    // switching on is refused; switching off still passes.
    if (!userUI_._taught_rolldice || (enable && usedThisTurn_)) return;
    for (auto& btn : AbilityBtns)
        btn->button.enabled = enable;
}

void AbilityPanelCtrl::CloseAbilityCard() {
    userUI_.ClickAbilityCard(false);
}

void AbilityPanelCtrl::ChangeMaxCD(int idx, int cd) {
    // Takes 0 to 9; a value such as 10 or -1 leaves the shown number as it was.
    if (AbilityBtnCtrl* btn = Btn(idx); btn != nullptr && cd >= 0 && cd < 10) btn->ChangeMaxCD(cd);
}

void AbilityPanelCtrl::ChangeRemainingCD(int idx, int cd) {
    AbilityBtnCtrl* btn = Btn(idx);
    if (btn == nullptr) return;
    btn->ChangeRemainingCD(cd);
    // Raised on each report of zero, even if the cooldown was zero before.
    if (cd == 0) CallTutorialOnAbilityAvailable.Invoke(btn->root());
}

ui::Node* AbilityPanelCtrl::ReadyAbilityBtn() const {
    for (int idx = 0; idx < static_cast<int>(AbilityBtns.size()); ++idx)
        if (PM.GetAbilityRemainingCD(idx) == 0) return &Btn(idx)->root();
    return nullptr;
}

// Null for an index outside the row, such as -1 or 3 with three buttons, so a cooldown event for
// it is ignored.
AbilityBtnCtrl* AbilityPanelCtrl::Btn(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(AbilityBtns.size())) return nullptr;
    return AbilityBtns[static_cast<std::size_t>(idx)].get();
}

}  // namespace vb
