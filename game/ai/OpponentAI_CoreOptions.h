#pragma once

#include "game/ai/OpponentAI_SimpleOptions.h"
#include "game/events/core/CoreTileAskListener.h"

namespace vb {

class OpponentAI_UpgradeTile;
class UserDataManager;

// The opponent at a district core: it takes the route record, the crystal sale and the
// guild's judgement, goes for the core's ally once the user has been taught alliances,
// otherwise upgrades its best square of the region if it can, and never breaks an alliance.
class OpponentAI_CoreOptions : public OpponentAI_SimpleOptions, public CoreTileAskListener {
  public:
    // user tells whether the user has seen the lesson on allies.
    OpponentAI_CoreOptions(Scheduler& scheduler, PlayerSessionDataManager& pm,
                           OpponentAI_UpgradeTile& upgradeTile, const UserDataManager& user);
    ~OpponentAI_CoreOptions() override;

    OpponentAI_UpgradeTile& upgradeTile;
    Event<> Click_CoreTilePanel_AllyBtn_Event;
    Event<> Click_CoreTilePanel_UpgradeBtn_Event;
    Event<> Click_Form_Break_Alliance_Btn_Event;
    // The upgrade chosen when the core panel was answered.
    int _tile_idx = 0;
    int _level = 0;
    int _total_tile_num = 0;

    void Confirm_RouteRecord(CoreTileEventHandler* eventHandler, const std::string& coreName,
                             int subsidy) override;
    void StayAtCoreTile(CoreTileEventHandler* eventHandler, bool canUpgrade,
                        const AllyBaseData* ally, AllianceStatus status) override;
    void SelectUpgradeTile(CoreTileEventHandler* eventHandler,
                           const std::vector<ElectoralTile*>& tiles,
                           const std::vector<std::vector<LevelUpgradeInfo>>& tiles_info) override;
    void Form_Break_Alliance(CoreTileEventHandler* eventHandler, const AllyBaseData* ally,
                             AllianceStatus status) override;
    void SellCrytsal(ChamberOfCommerce_EventHandler* eventHandler, int crystal_num,
                     int earn_money) override;
    void EvaluateMonsterRecord(Guild_EventHandler* eventHandler,
                               PlayerSessionData::MonsterRecord monsterRecord, int pop) override;
    // Chooses the upgrade among the handler's own squares; false when none is affordable.
    bool FindUpgradeTile(CoreTileEventHandler* eventHandler);

    void Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) override;

  private:
    const UserDataManager& user_;
};

}  // namespace vb
