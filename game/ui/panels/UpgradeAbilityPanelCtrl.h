#pragma once

#include <memory>
#include <vector>

#include "game/events/hq/UpgradeAbilityCardCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

class PlayerSessionDataManager;

// The user's ability upgrade at the headquarters: one card per ability, a tap chooses, the
// confirm plays the upgrade's effect over the card and asks for the upgrade 2.3 s later.
class UpgradeAbilityPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/UpgradeAbilityPanel";
    static constexpr double kEffectSeconds = 2.3;
    static constexpr float kCardSpacing = 370;

    explicit UpgradeAbilityPanelCtrl(const Host& host);
    ~UpgradeAbilityPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static UpgradeAbilityPanelCtrl* self();

    // One per ability index, as many as the template holds.
    std::vector<std::unique_ptr<UpgradeAbilityCardCtrl>> cards;
    Event<int> OnUpgradeBtnClickedEvent;
    Event<int> OnAbilityCardClickedEvent;
    ui::Node& effect;
    ui::Text& BlackMarketPointNum;
    ui::Text& Hint;
    int _idx = 0;

    // The candidate's points and every card; a card at max_level cannot be chosen.
    void Show(const PlayerSessionDataManager& P, int points_needed, int max_level);
    void ClickAbility(int idx);
    void ClickUpgradeBtn();
    // The confirm button runs the upgrade.
    void ClickConfirmBtn() override { ClickUpgradeBtn(); }

  private:
    bool upgrading_ = false;
    static thread_local UpgradeAbilityPanelCtrl* self_;
};

}  // namespace vb
