/*
 * Offers squares for upgrade one at a time and reports the chosen square and level through an
 * event, without charging or upgrading anything itself. Show prices every square once into
 * _tiles_info, which runs parallel to _tiles, and paging only redraws from that stored list.
 * _tile_idx links the two halves: the paging methods move it and a level click reads it. Both ways
 * out, choosing a level or cancelling, disable the choices and send the camera back to the
 * candidate before the base class handles the click.
 */
#include "game/ui/panels/UpgradeTilePanelCtrl.h"

#include "game/board/ElectoralTile.h"
#include "game/events/electoral/UpgradeTileEvent.h"
#include "game/events/electoral/UpgradeViewCamera.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "game/ui/MoneyPopLabelCtrl.h"
#include "platform/log/Log.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

namespace {

// After an upgrade the camera stays on the square while its effect plays.
constexpr double kBackAfterUpgrade = 1.0;
constexpr const char* kReached = "已升級";

}  // namespace

thread_local UpgradeTilePanelCtrl* UpgradeTilePanelCtrl::self_ = nullptr;

UpgradeTilePanelCtrl::UpgradeTilePanelCtrl(const Host& host)
    : BaseStagePanel(host, kTemplate),
      NextBtn(Bind<ui::Button>("SelectTileArrow/NextBtn")),
      PrevBtn(Bind<ui::Button>("SelectTileArrow/PrevBtn")),
      SelectTileArrow(BindNode("SelectTileArrow")) {
    for (int i = 0; i < kLevelBtns; ++i) {
        const std::string btn = "LevelBtn" + std::to_string(i);
        LevelBtns[i] = BindLevelButton(i);
        LevelBtnsDiscountMoneyText[i] = &Bind<ui::Text>(btn + "/Price");
        LevelBtnsOriginalMoneyText[i] = &Bind<ui::Text>(btn + "/OriginalPrice");
    }
    NextBtn.onClick.Add([this] { ClickNextBtn(); });
    PrevBtn.onClick.Add([this] { ClickPrevBtn(); });
    // A later panel overwrites this, so the pointer follows the newest one.
    self_ = this;
}

UpgradeTilePanelCtrl::~UpgradeTilePanelCtrl() {
    // An older panel may be destroyed after a newer one has registered, and must not clear the
    // newer one's pointer.
    if (self_ == this) self_ = nullptr;
}

UpgradeTilePanelCtrl* UpgradeTilePanelCtrl::self() {
    return self_;
}

// The index is captured by value and shifted by one, so LevelBtn0 asks for level 1 and LevelBtn3
// for level 4.
std::unique_ptr<ButtonClickOnce> UpgradeTilePanelCtrl::BindLevelButton(int i) {
    auto button = std::make_unique<ButtonClickOnce>(BindNode("LevelBtn" + std::to_string(i)));
    button->onClick().Add([this, i] { ClickLevelBtn(i + 1); });
    return button;
}

void UpgradeTilePanelCtrl::Show(const std::vector<ElectoralTile*>& tiles) {
    StageManager* sm = StageManager::self();
    PlayerSessionDataManager* current = sm ? sm->GetCurrentPlayerData() : nullptr;
    if (current == nullptr) {
        Log::Error("No candidate on turn to offer the square upgrade to");
        return;
    }
    Show(tiles, *current);
}

void UpgradeTilePanelCtrl::Show(const std::vector<ElectoralTile*>& tiles,
                                const PlayerSessionDataManager& P) {
    _tiles = tiles;
    _tile_idx = 0;
    tiles_num = static_cast<int>(_tiles.size());
    SelectTileArrow.SetActive(tiles_num > 1);
    // Old entries must go first, since one index addresses both _tiles and _tiles_info.
    _tiles_info.clear();
    for (ElectoralTile* tile : _tiles)
        _tiles_info.push_back(UpgradeTileEvent::LevelInfos(P, *tile));
    // With no squares the buttons keep their earlier look, and the index checks in the click
    // methods make them do nothing.
    if (tiles_num > 0) ShowTileUpgradeOptions(0);
}

// Leaves _tile_idx alone, so callers store the index first; otherwise a level click would act on
// another square than the one displayed.
void UpgradeTilePanelCtrl::ShowTileUpgradeOptions(int Tile_idx) {
    if (Tile_idx < 0 || Tile_idx >= tiles_num) return;
    const auto& infos = _tiles_info[static_cast<std::size_t>(Tile_idx)];
    // Each square needs at least kLevelBtns entries, because at() throws on a shorter list.
    for (int i = 0; i < kLevelBtns; ++i)
        ShowLevelOption(i, infos.at(static_cast<std::size_t>(i)));
    if (camera != nullptr) {
        camera->SetTarget(*_tiles[static_cast<std::size_t>(Tile_idx)]);
        camera->ShowUpgradeTile(true);
    }
}

void UpgradeTilePanelCtrl::ShowLevelOption(int i, const LevelUpgradeInfo& info) {
    ui::Text& price = *LevelBtnsDiscountMoneyText[i];
    ui::Text& original = *LevelBtnsOriginalMoneyText[i];
    ButtonClickOnce& btn = *LevelBtns[i];
    if (info.available == LevelUpgradeInfo::kReached) {
        original.node().SetActive(false);
        price.text = kReached;
        price.color = kGrey;
        btn.interactable(false);
        return;
    }
    price.text = MoneyPopLabelCtrl::MoneyUnitForm(info.discount_money);
    const bool affordable = info.available == LevelUpgradeInfo::kAffordable;
    price.color = affordable ? kBlack : kGrey;
    original.color = price.color;
    btn.interactable(affordable);
    // Set on every pass because the same texts serve all squares, and a reached level hides this
    // one. A price of 800 against 1000 shows both; equal prices show one.
    original.node().SetActive(info.discount_money < info.money);
    original.text = MoneyPopLabelCtrl::MoneyUnitForm(info.money);
}

void UpgradeTilePanelCtrl::ClickNextBtn() {
    if (tiles_num == 0) return;
    _tile_idx = (_tile_idx + 1) % tiles_num;
    ShowTileUpgradeOptions(_tile_idx);
}

void UpgradeTilePanelCtrl::ClickPrevBtn() {
    if (tiles_num == 0) return;
    // Adding tiles_num first keeps the remainder from going negative: with 3 squares, index 0
    // gives (0 + 3 - 1) % 3 = 2.
    _tile_idx = (_tile_idx + tiles_num - 1) % tiles_num;
    ShowTileUpgradeOptions(_tile_idx);
}

void UpgradeTilePanelCtrl::DisableChoices() {
    DisableBtn(CancelBtn.get());
    for (auto& btn : LevelBtns)
        DisableBtn(btn.get());
}

void UpgradeTilePanelCtrl::CameraBackToPlayer(double delay) {
    if (camera == nullptr) return;
    camera->ShowUpgradeTile(false);
    StageManager* sm = StageManager::self();
    PlayerSessionDataManager* current = sm ? sm->GetCurrentPlayerData() : nullptr;
    // With no candidate on turn, the upgrade view still ends but the camera gets no new target.
    if (current != nullptr) camera->TargetAtPlayer(current->Player_idx(), delay);
}

void UpgradeTilePanelCtrl::ClickLevelBtn(int lvl) {
    if (Closing() || _tile_idx >= tiles_num) return;
    CameraBackToPlayer(kBackAfterUpgrade);
    DisableChoices();
    OnLevelBtnClicked.Invoke(_tiles[static_cast<std::size_t>(_tile_idx)], lvl);
    BaseStagePanel::ClickConfirmBtn();
    CallUpperLevelUIDestroy.Invoke();
}

void UpgradeTilePanelCtrl::ClickCancelBtn() {
    if (Closing()) return;
    DisableChoices();
    CameraBackToPlayer(0);
    BaseStagePanel::ClickCancelBtn();
}

}  // namespace vb
