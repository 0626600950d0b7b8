/*
 * Answers the questions a district core asks by raising events, which Setup_UI_Listeners connects
 * to presses on the input layer. StayAtCoreTile settles the core panel: ally, upgrade or cancel.
 * When it looks for an upgrade, FindUpgradeTile leaves the chosen square and level in fields, and
 * SelectUpgradeTile, asked afterwards, either uses them or searches afresh.
 */
#include "game/ai/OpponentAI_CoreOptions.h"

#include "game/ai/OpponentAI_UICtrl.h"
#include "game/ai/OpponentAI_UpgradeTile.h"
#include "game/events/core/CoreTileEventHandler.h"
#include "game/progress/UserDataManager.h"

namespace vb {

OpponentAI_CoreOptions::OpponentAI_CoreOptions(Scheduler& scheduler, PlayerSessionDataManager& pm,
                                               OpponentAI_UpgradeTile& upgradeTile,
                                               const UserDataManager& user)
    : OpponentAI_SimpleOptions(scheduler, pm), upgradeTile(upgradeTile), user_(user) {}

OpponentAI_CoreOptions::~OpponentAI_CoreOptions() = default;

// The listeners hold the input layer by reference, so it must outlive them. With setup false
// nothing is subscribed here and the base class does the rest.
void OpponentAI_CoreOptions::Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) {
    if (setup) {
        KeepUIListener(Click_CoreTilePanel_UpgradeBtn_Event.Subscribe(
            [&UICtrl] { UICtrl.Click_CoreTilePanel_UpgradeBtn(); }));
        KeepUIListener(Click_CoreTilePanel_AllyBtn_Event.Subscribe(
            [&UICtrl] { UICtrl.Click_CoreTilePanel_AllyBtn(); }));
        KeepUIListener(Click_Form_Break_Alliance_Btn_Event.Subscribe(
            [&UICtrl] { UICtrl.Click_Form_Break_Alliance_Btn_Event(); }));
    }
    OpponentAI_SimpleOptions::Setup_UI_Listeners(UICtrl, setup);
}

void OpponentAI_CoreOptions::Confirm_RouteRecord(CoreTileEventHandler*, const std::string&, int) {
    InvokeConfirmEvent();
}

void OpponentAI_CoreOptions::StayAtCoreTile(CoreTileEventHandler* eventHandler, bool canUpgrade,
                                            const AllyBaseData*, AllianceStatus status) {
    // The opponent courts allies only once the user knows what they are.
    const bool ally =
        status == AllianceStatus::CAN_FORM && user_.CheckTutorialRecord(TutorialType::CORE_ALLY);
    // The answers in the rules' order of preference: the ally, an upgrade, none. The rules
    // alone look for an upgrade only when they will not court the ally.
    const bool upgrade =
        (!ally || choices != nullptr) && canUpgrade && FindUpgradeTile(eventHandler);
    // Options are numbered without gaps, so their meaning shifts with what is on offer. With both,
    // 0 is the ally, 1 the upgrade and 2 cancel; with the upgrade alone, 0 is the upgrade and 1
    // cancel; with neither, the single option 0 cancels. Comparing pick with ally works because
    // ally counts as 1 exactly when it takes up option 0.
    const int pick = Choose(OpponentChoices::Decision::Core, 1 + ally + upgrade, 0);
    if (ally && pick == 0) {
        Click_CoreTilePanel_AllyBtn_Event.Invoke();
    } else if (upgrade && pick == ally) {
        Click_CoreTilePanel_UpgradeBtn_Event.Invoke();
    } else {
        InvokeCancelEvent();
    }
}

// Returns before touching the fields when no level is affordable, so they then keep the values of
// an earlier search. The index counts within the handler's ownTiles, which is why the three fields
// are set together from the same list.
bool OpponentAI_CoreOptions::FindUpgradeTile(CoreTileEventHandler* eventHandler) {
    std::vector<OpponentAI_UpgradeTile::LevelPair> levels;
    if (upgradeTile.CheckEnoughMoney(levels, eventHandler->ownTilesInfo()) == 0) return false;
    const auto [idx, level] = upgradeTile.Find_Most_Valuable_Upgrade_Tile(
        levels, eventHandler->ownTiles(), eventHandler->ownTilesInfo());
    _tile_idx = idx;
    _level = level;
    _total_tile_num = static_cast<int>(eventHandler->ownTiles().size());
    return true;
}

// Without an ally the search runs here, on the handler's own lists and not on the ones passed in.
// If it finds nothing, the panel is cancelled, so the question still gets an answer.
void OpponentAI_CoreOptions::SelectUpgradeTile(CoreTileEventHandler* eventHandler,
                                               const std::vector<ElectoralTile*>&,
                                               const std::vector<std::vector<LevelUpgradeInfo>>&) {
    // With an ally the core panel was answered first, and that answer chose the square.
    if (!eventHandler->HasAlly() && !FindUpgradeTile(eventHandler)) {
        InvokeCancelEvent();
        return;
    }
    upgradeTile.SwitchToTileAndUpgrade(_tile_idx, _level, _total_tile_num);
}

// Presses the button whatever the status is; the check that an alliance can be formed is made
// earlier, in StayAtCoreTile.
void OpponentAI_CoreOptions::Form_Break_Alliance(CoreTileEventHandler*, const AllyBaseData*,
                                                 AllianceStatus) {
    Click_Form_Break_Alliance_Btn_Event.Invoke();
}

// Accepts the sale without weighing the number of crystals or the money earned.
void OpponentAI_CoreOptions::SellCrytsal(ChamberOfCommerce_EventHandler*, int, int) {
    InvokeConfirmEvent();
}

void OpponentAI_CoreOptions::EvaluateMonsterRecord(Guild_EventHandler*,
                                                   PlayerSessionData::MonsterRecord, int) {
    InvokeConfirmEvent();
}

}  // namespace vb
