#pragma once

#include <string>
#include <vector>

#include "game/events/EventHandler.h"
#include "game/events/core/AllianceStatus.h"
#include "game/events/electoral/LevelUpgradeInfo.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class BoardObject;
class CoreTile;
class CoreTileAskListener;
class ElectoralTile;
class StageData;
struct AllyBaseData;

// The event of a district core, passing or stopping: the first visit on the route records the
// region and pays the subsidy; a stop offers an upgrade of an own square of the region and,
// where an ally lives, the alliance. The panels call back the public operations.
class CoreTileEventHandler : public EventHandler {
  public:
    using AllianceStatus = vb::AllianceStatus;
    using TileList = std::vector<ElectoralTile*>;
    using InfoList = std::vector<std::vector<LevelUpgradeInfo>>;

    // ally is the character stationed here, or none; max_allies is GameData's Max_allies.
    CoreTileEventHandler(CoreTile& tile, const StageData& stage, int max_allies,
                         const AllyBaseData* ally);
    ~CoreTileEventHandler() override;

    CoreTile& tile;
    const AllyBaseData* const ally;
    // The ally's figure on the board, where the camera looks during the ally panel; may be
    // none.
    const BoardObject* allyObj = nullptr;
    bool HasAlly() const { return ally != nullptr; }
    const StageData& Stage() const { return stage_; }
    // The candidate of the running (or last) event; none before the first.
    const PlayerSessionDataManager* CurrentPlayer() const { return P_; }

    // (handler, canUpgrade, ally, status): a stop at a core with an ally.
    Event<CoreTileEventHandler*, bool, const AllyBaseData*, AllianceStatus> StayAtCoreTileEvent;
    // (handler, core name, subsidy paid).
    Event<CoreTileEventHandler*, const std::string&, int> OnRecordRouteEvent;
    // (handler, ally, status); listened to only during an event.
    Event<CoreTileEventHandler*, const AllyBaseData*, AllianceStatus> OnShowAllyEvent;
    // (handler, own squares of the region that can be upgraded, their four infos each);
    // listened to only during an event.
    Event<CoreTileEventHandler*, const TileList&, const InfoList&> OnSelectUpgradeTileEvent;

    void SetOpponentAI(CoreTileAskListener* listener) { opponentAI_ = listener; }
    void SetTutorialAgent(CoreTileAskListener* listener) { tutorialAgent_ = listener; }
    void AttachOpponent(const SquareAnswers& answers) override;
    void AttachTutorial(const SquareAnswers& answers) override;
    // From the next session load on: the region's squares get their popularity ratio and the
    // screen's answers take the asks. Disable ends both subscriptions.
    void Enable(StageManager& sm, const SquareAnswers& screen) override;
    void Disable();

    void DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                 PlayerSessionDataManager* OppData,
                 const std::vector<std::string>* Params) override;
    void SetupOpponentAIListeners(bool setup) override;
    void SetupTutorialListeners(bool setup) override;
    void EndEvent() override;

    bool Stay() const { return _stay; }
    const TileList& ownTiles() const { return _ownTiles; }
    const InfoList& ownTilesInfo() const { return _ownTilesInfo; }

    // The common road of every core, also after the chamber's and the guild's extra step.
    void BaseCoreTileWorkflow();
    void RecordRoute();
    int GetSubsidy();
    // The route record panel's watched-ad bonus.
    int GetBonus();
    void CheckStayAtCoreTile();
    void StayAtCoreTile();
    // Collects the own upgradable squares of the region; true when there is one.
    bool CanUpgrade();
    void SelectUpgradeTile();
    AllianceStatus DetermineAllianceStatus() const;
    void ShowAlly();
    void Upgrade(ElectoralTile* tile, int level);
    void FormAlliance(const AllyBaseData* ally, AllianceStatus status);

  protected:
    // Starts an event for the candidates; false (logged) without them.
    bool Begin(StageManager* SM, PlayerSessionDataManager* P, PlayerSessionDataManager* O);
    // The operations a panel calls need a running event.
    bool Running() const;
    // The asks of a subclass, answered by the stage screen and by a decider alike.
    virtual void ListenAsks(CoreTileAskListener& listener, std::vector<Subscription>& into);

    const StageData& stage_;
    PlayerSessionDataManager* P_ = nullptr;
    PlayerSessionDataManager* O_ = nullptr;

  private:
    void Listen(std::vector<Subscription>& into, CoreTileAskListener* listener, bool setup);
    // Who answers the asks raised during this event: the opponent or the tutorial agent.
    CoreTileAskListener* Decider() const;
    void OnSessionLoaded();

    int max_allies_;
    bool _stay = false;
    bool running_ = false;
    TileList _ownTiles;
    InfoList _ownTilesInfo;
    CoreTileAskListener* screen_ = nullptr;
    CoreTileAskListener* opponentAI_ = nullptr;
    CoreTileAskListener* tutorialAgent_ = nullptr;
    bool opponentListening_ = false;
    bool tutorialListening_ = false;
    std::vector<Subscription> opponent_, tutorial_, panels_;
    Subscription upgradePanel_, loaded_;
};

}  // namespace vb
