#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/events/electoral/LevelUpgradeInfo.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

class ButtonClickOnce;
class ElectoralTile;
class PlayerSessionDataManager;
class UpgradeViewCamera;

// The square-upgrade panel of the vote banks, the district cores and the headquarters: one
// button per target level with its price, paging through the offered squares.
class UpgradeTilePanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/UpgradeTilePanel";
    static constexpr int kLevelBtns = 4;

    explicit UpgradeTilePanelCtrl(const Host& host);
    ~UpgradeTilePanelCtrl() override;

    // The newest panel of this kind on this thread.
    static UpgradeTilePanelCtrl* self();

    // Button i asks for level i+1.
    std::array<std::unique_ptr<ButtonClickOnce>, kLevelBtns> LevelBtns;
    std::array<ui::Text*, kLevelBtns> LevelBtnsDiscountMoneyText{};
    std::array<ui::Text*, kLevelBtns> LevelBtnsOriginalMoneyText{};
    // Plain buttons: paging takes any number of taps.
    ui::Button& NextBtn;
    ui::Button& PrevBtn;
    // The paging arrows, shown only for more than one square.
    ui::Node& SelectTileArrow;
    int _tile_idx = 0;
    int tiles_num = 0;
    std::vector<ElectoralTile*> _tiles;
    std::vector<std::vector<LevelUpgradeInfo>> _tiles_info;
    // The cameras; none leaves the view alone.
    UpgradeViewCamera* camera = nullptr;

    // (square, level) chosen.
    Event<ElectoralTile*, int> OnLevelBtnClicked;
    // A level was chosen: a panel that opened this one closes too.
    Event<> CallUpperLevelUIDestroy;

    // Prices every square afresh for the candidate on turn and shows the first.
    void Show(const std::vector<ElectoralTile*>& tiles);
    void Show(const std::vector<ElectoralTile*>& tiles, const PlayerSessionDataManager& P);
    void ShowTileUpgradeOptions(int Tile_idx);
    void ClickNextBtn();
    void ClickPrevBtn();
    void ClickLevelBtn(int lvl);
    void ClickCancelBtn() override;

    // Texts of an offered level and of one out of reach.
    static constexpr ui::Color kBlack{0, 0, 0, 1};
    static constexpr ui::Color kGrey{0.25f, 0.25f, 0.25f, 1};

  private:
    std::unique_ptr<ButtonClickOnce> BindLevelButton(int i);
    void ShowLevelOption(int i, const LevelUpgradeInfo& info);
    void DisableChoices();
    void CameraBackToPlayer(double delay);

    static thread_local UpgradeTilePanelCtrl* self_;
};

}  // namespace vb
