#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/events/core/CoreTileEventHandler.h"
#include "game/ui/panels/BaseStagePanel.h"
#include "platform/events/Subscription.h"

namespace vb {

class StageUIManager;

// A stop at a core with an ally: upgrade an own square of the region, see the ally, or end.
// Its sub-panels open over it under a cover; a sub-panel's choice closes it too, a sub-panel's
// cancel brings it back.
class CoreTilePanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/CoreTilePanel";
    // From a sub-panel's cancel until the buttons take taps again.
    static constexpr double kBackDelay = 0.5;

    // ui opens the sub-panels and names the current panel.
    CoreTilePanelCtrl(const Host& host, StageUIManager& ui);
    ~CoreTilePanelCtrl() override;

    // The newest panel of this kind on this thread.
    static CoreTilePanelCtrl* self();

    ui::Node& Block;
    std::unique_ptr<ButtonClickOnce> AllyBtn;
    std::unique_ptr<ButtonClickOnce> UpgradeBtn;
    Event<> OnUpgradeBtnClicked;
    Event<> OnAllyBtnClicked;
    // The handler's asks this panel answers; they end with it.
    std::vector<Subscription> handlerAsks;

    void ClickUpgradeBtn();
    void ClickAllyBtn();
    // The handler's asks while this panel is open.
    void ShowUpgradePanel(CoreTileEventHandler* eh, const CoreTileEventHandler::TileList& tiles,
                          const CoreTileEventHandler::InfoList& infos);
    void ShowAllyPanel(CoreTileEventHandler* eh, const AllyBaseData* ally,
                       CoreTileEventHandler::AllianceStatus status);
    void BackToCoreTilePanel();

  private:
    // A sub-panel's choice closes this panel too; its cancel brings this one back.
    void Stack(BaseStagePanel& sub, Event<>& choiceMade);

    StageUIManager& ui_;
    std::array<Subscription, 2> stacked_;
    static thread_local CoreTilePanelCtrl* self_;
};

}  // namespace vb
