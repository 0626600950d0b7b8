/*
 * Passes each ask a square's event handler raises to the stage screen, which opens a panel for it.
 * The handler travels along as a plain pointer, so the panel's buttons can call it back with the
 * answer. Nothing is returned or remembered here: an ask returns once its panel is open, and the
 * event goes on later, when a button is pressed.
 */
#include "game/ui/ScreenAnswers.h"

#include "game/ui/StageUIManager.h"

namespace vb {

void ScreenAnswers::Ask_Occupy_Grab(ElectoralTileEventHandler* eh, ElectoralTile* tile, int money,
                                    int pop, bool occupy) {
    // With occupy true the panel's button calls the handler's Occupy; with false it opens from the
    // grab template and calls Grab.
    ui_.ShowOccupyPanel(eh, tile, money, pop, occupy);
}

void ScreenAnswers::AskUpgrade(ElectoralTileEventHandler* eh,
                               const std::vector<ElectoralTile*>& tiles,
                               const std::vector<std::vector<LevelUpgradeInfo>>& infos) {
    // The handler's type picks the overload, and with it the method a level button calls. The
    // screen fills the panel from tiles and does not read infos.
    ui_.ShowUpgradeTilePanel(eh, tiles, infos);
}

void ScreenAnswers::Confirm_Trespass(ElectoralTileEventHandler* eh, int money, int pop) {
    ui_.ShowTrespassPanel(eh, money, pop);
}

void ScreenAnswers::Confirm_RouteRecord(CoreTileEventHandler* eh, const std::string& coreName,
                                        int subsidy) {
    ui_.ShowRouteRecordPanel(eh, coreName, subsidy);
}

void ScreenAnswers::StayAtCoreTile(CoreTileEventHandler* eh, bool canUpgrade,
                                   const AllyBaseData* ally, AllianceStatus status) {
    // The screen does not read ally and status at this point; the ally panel gets them later
    // through the handler's OnShowAllyEvent.
    ui_.ShowCoreTilePanel(eh, canUpgrade, ally, status);
}

void ScreenAnswers::SelectUpgradeTile(CoreTileEventHandler* eh,
                                      const std::vector<ElectoralTile*>& tiles,
                                      const std::vector<std::vector<LevelUpgradeInfo>>& infos) {
    ui_.ShowUpgradeTilePanel(eh, tiles, infos);
}

void ScreenAnswers::SellCrytsal(ChamberOfCommerce_EventHandler* eh, int num, int money) {
    ui_.ShowSellCrystalPanel(eh, num, money);
}

void ScreenAnswers::EvaluateMonsterRecord(Guild_EventHandler* eh,
                                          PlayerSessionData::MonsterRecord record, int pop) {
    ui_.ShowMonsterRecordPanel(eh, record, pop);
}

void ScreenAnswers::RouteComplete(HeadquarterEventHandler* eh, int subsidy) {
    ui_.ShowRouteCompletePanel(eh, subsidy);
}

void ScreenAnswers::SelectUpgradeTile(HeadquarterEventHandler* eh,
                                      const std::vector<ElectoralTile*>& tiles,
                                      const std::vector<std::vector<LevelUpgradeInfo>>& infos) {
    ui_.ShowUpgradeTilePanel(eh, tiles, infos);
}

void ScreenAnswers::SelectUpgradeAbility(HeadquarterEventHandler* eh) {
    ui_.ShowUpgradeAbilityPanel(eh);
}

void ScreenAnswers::AskAcceptDestiny(DestinyTileEventHandler* eh, const DestinyBaseEvent& event) {
    ui_.ShowDestinyMessage(eh, event);
}

void ScreenAnswers::GetDestinyResult(DestinyTileEventHandler* eh, const std::string& eventTitle,
                                     const DestinyResult& result) {
    ui_.ShowDestinyResult(eh, eventTitle, result);
}

void ScreenAnswers::SupervisorEventOptions(SupervisorEventHandler* eh,
                                           Supervisor::Feature feature) {
    ui_.ShowSupervisorPanel(eh, feature);
}

void ScreenAnswers::OnEncounterSomething(DragonValleyEventHandler* eh, DVStatus status) {
    // A status other than MONSTER opens the crystal panel.
    ui_.ShowDragonValleyPanel(eh, status);
}

}  // namespace vb
