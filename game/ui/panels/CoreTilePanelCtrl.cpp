#include "game/ui/panels/CoreTilePanelCtrl.h"

#include "game/ui/StageUIManager.h"
#include "game/ui/panels/AllyPanelCtrl.h"
#include "game/ui/panels/UpgradeTilePanelCtrl.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

thread_local CoreTilePanelCtrl* CoreTilePanelCtrl::self_ = nullptr;

CoreTilePanelCtrl::CoreTilePanelCtrl(const Host& host, StageUIManager& ui)
    : BaseStagePanel(host, kTemplate),
      Block(BindNode("Block")),
      AllyBtn(std::make_unique<ButtonClickOnce>(BindNode("AllyBtn"))),
      UpgradeBtn(std::make_unique<ButtonClickOnce>(BindNode("UpgradeBtn"))),
      ui_(ui) {
    self_ = this;
    AllyBtn->onClick().Add([this] { ClickAllyBtn(); });
    UpgradeBtn->onClick().Add([this] { ClickUpgradeBtn(); });
}

CoreTilePanelCtrl::~CoreTilePanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

CoreTilePanelCtrl* CoreTilePanelCtrl::self() {
    return self_;
}

void CoreTilePanelCtrl::ClickUpgradeBtn() {
    if (Closing()) return;
    DisableBtn(UpgradeBtn.get());
    OnUpgradeBtnClicked.Invoke();
}

void CoreTilePanelCtrl::ClickAllyBtn() {
    if (Closing()) return;
    DisableBtn(AllyBtn.get());
    OnAllyBtnClicked.Invoke();
}

void CoreTilePanelCtrl::ShowUpgradePanel(CoreTileEventHandler* eh,
                                         const CoreTileEventHandler::TileList& tiles,
                                         const CoreTileEventHandler::InfoList& infos) {
    UpgradeTilePanelCtrl& sub = ui_.ShowUpgradeTilePanel(eh, tiles, infos);
    Stack(sub, sub.CallUpperLevelUIDestroy);
}

void CoreTilePanelCtrl::ShowAllyPanel(CoreTileEventHandler* eh, const AllyBaseData* ally,
                                      CoreTileEventHandler::AllianceStatus status) {
    AllyPanelCtrl& sub = ui_.ShowAllyPanel(eh, ally, status);
    Stack(sub, sub.CallUpperLevelUIDestroy);
}

void CoreTilePanelCtrl::Stack(BaseStagePanel& sub, Event<>& choiceMade) {
    Block.SetActive(true);
    // The sub-panel is larger and lies over this one: nothing of it shows meanwhile.
    root().SetActive(false);
    // The block keeps a person's taps off both buttons; pressed ones must not open a second
    // sub-panel either.
    DisableBtn({UpgradeBtn.get(), AllyBtn.get()});
    // Held by this panel: a sub-panel still closing after this one has gone calls nothing.
    stacked_[0] = choiceMade.Subscribe([this] { ClosePanel(); });
    stacked_[1] = sub.OnCancelBtnClickedEvent.Subscribe([this] { BackToCoreTilePanel(); });
}

void CoreTilePanelCtrl::BackToCoreTilePanel() {
    handles().After(kBackDelay, [this] {
        Block.SetActive(false);
        root().SetActive(true);
        EnableBtn({UpgradeBtn.get(), AllyBtn.get()});
        ui_.currentPanel = this;
    });
}

}  // namespace vb
