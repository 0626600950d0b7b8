/*
 * Shows one ally and turns a press of the form button into an event carrying that ally and its
 * alliance status. ChangeContext and Show store the pair, so both belong before the press. Either
 * way out sends the camera back to the player; a form press also tells the panel underneath to
 * close, while a cancel does not.
 */
#include "game/ui/panels/AllyPanelCtrl.h"

#include "game/data/AllyBaseData.h"
#include "game/data/StageData.h"
#include "game/events/core/AllyViewCamera.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

thread_local AllyPanelCtrl* AllyPanelCtrl::self_ = nullptr;

AllyPanelCtrl::AllyPanelCtrl(const Host& host, const StageData& stage, int player_idx)
    : BaseStagePanel(host, kTemplate),
      description{&Bind<ui::Text>("Description0"), &Bind<ui::Text>("Description1")},
      allyName(Bind<ui::Text>("AllyName")),
      abilityInfo(Bind<ui::Text>("AbilityInfo")),
      area(Bind<ui::Text>("Area")),
      FormBtnText(Bind<ui::Text>("FormBtn/FormBtnText")),
      FormBtn(std::make_unique<ButtonClickOnce>(BindNode("FormBtn"))),
      BG_Ally(Bind<ui::Image>("BG_Ally")),
      stage_(stage),
      player_idx_(player_idx) {
    self_ = this;
    FormBtn->onClick().Add([this] { FormBtnSFX.PlayButtonClickedSound(); });
    FormBtn->onClick().Add([this] { ClickFormBtn(); });
}

AllyPanelCtrl::~AllyPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

AllyPanelCtrl* AllyPanelCtrl::self() {
    return self_;
}

void AllyPanelCtrl::ChangeContext(const AllyBaseData* ally) {
    _ally = ally;
    // The texts and the picture keep their last content, but a press now reports a null ally.
    if (ally == nullptr) return;
    allyName.text = ally->character_name();
    for (std::size_t i = 0; i < description.size(); ++i)
        description[i]->text = ally->Description()[i];
    const std::string* region = stage_.GetRegionName(ally->LocationRegion());
    // A region without a name leaves the suffix standing alone.
    area.text = (region ? *region : std::string()) + "選區";
    abilityInfo.text = ally->AbilityInfo();
    BG_Ally.sprite = ally->Chibi_sprite_path();
}

void AllyPanelCtrl::Show(AllianceStatus status) {
    _status = status;
    const bool breaking = status == AllianceStatus::CAN_BREAK;
    FormBtnText.text = breaking ? "解除盟友" : "結為盟友";
    FormBtn->interactable(status != AllianceStatus::CANNOT_FORM);
    if (ui::Image* picture = FormBtn->node().Get<ui::Image>())
        picture->sprite = breaking ? canBreak_sprite : canForm_sprite;
    // A toggle and not a set, so it counts on Show running once per panel.
    if (breaking) FormBtnSFX.ToggleIndex();
}

void AllyPanelCtrl::ClickFormBtn() {
    if (Closing()) return;
    if (camera != nullptr) camera->ShowAlly(false);
    CameraBackToPlayer();
    DisableBtn(FormBtn.get());
    OnFormBtnCickedEvent.Invoke(_ally, _status);
    CallUpperLevelUIDestroy.Invoke();
    // Comes last: without clips ClosePanel destroys the panel at once and OnDestroyed lets its
    // owner release it.
    ClosePanel();
}

void AllyPanelCtrl::ClickCancelBtn() {
    if (Closing()) return;
    CameraBackToPlayer();
    // Before the base call, which may already destroy the panel.
    if (camera != nullptr) camera->ShowAlly(false);
    BaseStagePanel::ClickCancelBtn();
}

void AllyPanelCtrl::CameraBackToPlayer() {
    if (camera != nullptr) camera->TargetAtPlayer(player_idx_);
}

}  // namespace vb
