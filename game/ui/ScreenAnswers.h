/*
 * Joins the six listener interfaces of the square kinds in one object that answers by opening
 * panels on the stage screen. All hands that object out once per interface, so a single instance
 * serves every kind of square. Each override takes the handler that asked as its first argument,
 * and the answer goes back through that pointer after the override has returned.
 */
#pragma once

#include "game/events/SquareAnswers.h"
#include "game/events/core/CoreTileAskListener.h"
#include "game/events/destiny/DestinyAskListener.h"
#include "game/events/dragonvalley/DragonValleyAskListener.h"
#include "game/events/electoral/ElectoralTileAskListener.h"
#include "game/events/hq/HeadquarterAskListener.h"
#include "game/events/supervisor/SupervisorAskListener.h"

namespace vb {

class StageUIManager;

// The stage screen's answers to every square kind's asks: each opens the panel of its ask, on
// which the user (or a decider pressing like the user) answers.
class ScreenAnswers : public ElectoralTileAskListener,
                      public CoreTileAskListener,
                      public HeadquarterAskListener,
                      public DestinyAskListener,
                      public SupervisorAskListener,
                      public DragonValleyAskListener {
  public:
    // Keeps a reference, so ui must outlive this object.
    explicit ScreenAnswers(StageUIManager& ui) : ui_(ui) {}

    // The six pointers are this same object, each converted to the interface its slot takes. They
    // stay valid just as long as this object does, and their order must follow the members of
    // SquareAnswers.
    SquareAnswers All() { return {this, this, this, this, this, this}; }

    void Ask_Occupy_Grab(ElectoralTileEventHandler* eh, ElectoralTile* tile, int money, int pop,
                         bool occupy) override;
    void AskUpgrade(ElectoralTileEventHandler* eh, const std::vector<ElectoralTile*>& tiles,
                    const std::vector<std::vector<LevelUpgradeInfo>>& infos) override;
    void Confirm_Trespass(ElectoralTileEventHandler* eh, int money, int pop) override;

    void Confirm_RouteRecord(CoreTileEventHandler* eh, const std::string& coreName,
                             int subsidy) override;
    void StayAtCoreTile(CoreTileEventHandler* eh, bool canUpgrade, const AllyBaseData* ally,
                        AllianceStatus status) override;
    // Shares its name with the headquarters' ask below; the two differ in the handler type alone,
    // so each overrides the method of its own base.
    void SelectUpgradeTile(CoreTileEventHandler* eh, const std::vector<ElectoralTile*>& tiles,
                           const std::vector<std::vector<LevelUpgradeInfo>>& infos) override;
    // The spelling comes from the interface; override makes the compiler reject a rename made on
    // one side alone.
    void SellCrytsal(ChamberOfCommerce_EventHandler* eh, int num, int money) override;
    void EvaluateMonsterRecord(Guild_EventHandler* eh, PlayerSessionData::MonsterRecord record,
                               int pop) override;

    void RouteComplete(HeadquarterEventHandler* eh, int subsidy) override;
    void SelectUpgradeTile(HeadquarterEventHandler* eh, const std::vector<ElectoralTile*>& tiles,
                           const std::vector<std::vector<LevelUpgradeInfo>>& infos) override;
    void SelectUpgradeAbility(HeadquarterEventHandler* eh) override;

    void AskAcceptDestiny(DestinyTileEventHandler* eh, const DestinyBaseEvent& event) override;
    void GetDestinyResult(DestinyTileEventHandler* eh, const std::string& eventTitle,
                          const DestinyResult& result) override;

    void SupervisorEventOptions(SupervisorEventHandler* eh, Supervisor::Feature feature) override;

    void OnEncounterSomething(DragonValleyEventHandler* eh, DVStatus status) override;

  private:
    // Not owned.
    StageUIManager& ui_;
};

}  // namespace vb
