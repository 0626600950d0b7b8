#pragma once

#include <vector>

#include "game/events/EventHandler.h"
#include "game/events/electoral/LevelUpgradeInfo.h"
#include "game/events/hq/AbilityRecoverEvent.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class ElectoralTile;
class HQTile;
class HeadquarterAskListener;
class StageData;
class StageSessionDataManager;

// The event of the headquarters, passing or stopping: a completed route pays the subsidy
// and starts afresh; the user may buy an ability upgrade; a candidate that stops may
// upgrade one of its own squares. The panels call back the public operations.
class HeadquarterEventHandler : public EventHandler {
  public:
    using TileList = std::vector<ElectoralTile*>;
    using InfoList = std::vector<std::vector<LevelUpgradeInfo>>;

    // session gives the stage's electoral squares in their collection order.
    HeadquarterEventHandler(HQTile& tile, const StageData& stage,
                            const StageSessionDataManager& session, int ability_max_level);
    ~HeadquarterEventHandler() override;

    HQTile& tile;
    // The only rule class with state of its own: its recovery notification.
    AbilityRecoverEvent abilityRecover;

    // (handler, subsidy just paid).
    Event<HeadquarterEventHandler*, int> OnRouteCompleteEvent;
    // (handler, own squares that can be upgraded, their four infos each).
    Event<HeadquarterEventHandler*, const TileList&, const InfoList&> OnSelectUpgradeTileEvent;
    Event<HeadquarterEventHandler*> OnSelectUpgradeAbilityEvent;

    void SetOpponentAI(HeadquarterAskListener* listener) { opponentAI_ = listener; }
    void SetTutorialAgent(HeadquarterAskListener* listener) { tutorialAgent_ = listener; }
    void AttachOpponent(const SquareAnswers& answers) override;
    void AttachTutorial(const SquareAnswers& answers) override;
    // Disable ends the screen's answers.
    void Enable(StageManager& sm, const SquareAnswers& screen) override;
    void Disable();

    const StageData& Stage() const { return stage_; }
    int AbilityMaxLevel() const { return ability_max_level_; }
    // The candidate of the running event, or none.
    const PlayerSessionDataManager* CurrentPlayer() const { return P_; }

    void DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                 PlayerSessionDataManager* OppData,
                 const std::vector<std::string>* Params) override;
    void SetupOpponentAIListeners(bool setup) override;
    void SetupTutorialListeners(bool setup) override;

    bool Stay() const { return _stay; }
    void RouteComplete();
    int GetSubsidy();
    int GetBonus();
    void SelectUpgradeAbility();
    void UpgradeAbility(int idx);
    void CheckStayAtHQTile();
    void SelectUpgradeTile();
    // The own squares of the candidate on turn that it can upgrade, in collection order.
    bool CanUpgrade(TileList& ownTiles, InfoList& ownTilesInfo) const;
    void UpgradeTile(ElectoralTile* tile, int level);

  private:
    struct Listening {
        Subscription routeComplete, upgradeTile, upgradeAbility;
        void Reset();
    };

    bool CanOfferAbilityUpgrade() const;
    bool Running() const;
    void Listen(Listening& into, HeadquarterAskListener* listener, bool setup);
    void OnSessionLoaded();

    const StageData& stage_;
    const StageSessionDataManager& session_;
    int ability_max_level_;
    bool _stay = false;
    PlayerSessionDataManager* P_ = nullptr;
    HeadquarterAskListener* opponentAI_ = nullptr;
    HeadquarterAskListener* tutorialAgent_ = nullptr;
    Listening opponent_, tutorial_, screen_;
    HeadquarterAskListener* screen_answers_ = nullptr;
    Subscription loaded_;
};

}  // namespace vb
