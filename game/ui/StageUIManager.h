#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/DragonValleyTileData.h"
#include "game/events/core/AllianceStatus.h"
#include "game/events/supervisor/Supervisor.h"
#include "game/stage/PlayerSessionData.h"
#include "game/ui/panels/BaseStagePanel.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/ui/View.h"

namespace vb {

class AbilityPanelCtrl;
class Tile;
class AllyPanelCtrl;
class AllyViewCamera;
class BGMPlayer;
class ClickPlayerStatus;
class CountdownCtrl;
class ChamberOfCommerce_EventHandler;
class CoreTileEventHandler;
class CoreTilePanelCtrl;
class DestinyTileEventHandler;
class DirectionSelectPanel;
class DragonValleyEventHandler;
class ElectoralTile;
class ElectoralTileEventHandler;
class Game;
class Guild_EventHandler;
class HeadquarterEventHandler;
class PlayerInfoCtrl;
class OpeningDialogueManager;
class PlayerMoveCtrl;
class PlayerStatusCtrl;
class Resources;
class StageManager;
class StageSessionDataManager;
class ShowAbilityCardPanelCtrl;
class SquareCardCtrl;
class SupervisorEventHandler;
class Tile;
class TurnLog;
class TurnLogPanelCtrl;
struct DestinyBaseEvent;
struct DestinyResult;
struct AbilityDefinition;
struct AllyBaseData;
class UpgradeTilePanelCtrl;
class UpgradeViewCamera;
class UserUICtrl;
class VotingResultPanelCtrl;
struct LevelUpgradeInfo;

// The stage screen's overlay: it opens every stage panel a square's event asks for (for the
// user and the opponent alike), turns each turn start into the screen's state (input blocked
// and the skip button during the opponent's turn, the day-3 warning), shows the direction
// panel at a fork and plays the opening dialogue.
//
// Panels live here from their creation until they are destroyed; they are let go on the
// frame after, never inside the call that closes them.
class StageUIManager : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageUI/StageUIManager";
    static constexpr const char* kCountdownWarningTemplate = "StageUI/CountdownWarning";
    static constexpr const char* kSaveFailedTemplate = "StageUI/SaveFailed";
    // How long the notice of a failed save stays up.
    static constexpr double kSaveFailedSeconds = 6;
    static constexpr const char* kTurnBannerTemplate = "StageUI/TurnBanner";
    // How long the banner naming whose turn it is stays up: it slides in from its candidate's
    // side (the user's left, the opponent's right) fading in, and fades out rising.
    static constexpr double kTurnBannerSeconds = 1.2;
    static constexpr double kBannerInSeconds = 0.25;
    static constexpr double kBannerOutSeconds = 0.3;
    static constexpr float kBannerSlide = 160;

    static constexpr const char* kStoryHintTemplate = "StageUI/StoryHint";
    // The days left when the user's turn starts with the warning.
    static constexpr int kWarningCountdown = 3;
    static constexpr double kBeforeVotingFadeIn = 0.3;

    // The overlay becomes a layer of the game's UI.
    StageUIManager(Game& game, StageSessionDataManager& stageSession);
    ~StageUIManager() override;

    // The newest live instance of this thread.
    static StageUIManager* self();

    // Listens for the turn starts from now on; OnDisable stops.
    void OnEnable(StageManager& sm);
    void OnDisable();

    // Full-screen input blocker, active during the opponent's turn.
    ui::Node& BlockInput;
    // Asks the user's controls to enable or disable the map button and board scrolling.
    Event<bool> EnableMapOrScrollEvent;
    // The skip state; the opponent's input layer and move controller listen.
    Event<bool> _OnSkipOpponent;
    // The stage panel opened last through InstantiateStagePanel; none once it is gone.
    BaseStagePanel* currentPanel = nullptr;
    // Where a square of the board is drawn on the canvas; the stage scene wires it. The way
    // choice at a fork stands round the piece that asks.
    std::function<Vector2(const Tile&)> squareOnCanvas;
    // Wired by the scene: the user's controls (their skip button).
    UserUICtrl* userUI = nullptr;
    // Wired by the scene: the cameras the square-upgrade panel turns (none: they stay).
    UpgradeViewCamera* upgradeCamera = nullptr;
    // Wired by the scene: the cameras the ally panel turns (none: they stay).
    AllyViewCamera* allyCamera = nullptr;

    // Wired by the scene: both candidates' status boxes and the day counter (none: absent).
    std::array<PlayerStatusCtrl*, 2> PlayerStatus{};
    CountdownCtrl* countdown = nullptr;

    bool Skip() const { return _skip; }

    void OnPlayersTurn(int who);
    void SkipOpponentTurn(bool skip);
    void OnDirectionChecked(PlayerMoveCtrl& moveCtrl);
    DirectionSelectPanel& ShowDirectionSelect(const std::array<bool, 4>& Possible_NextTile);
    // Voting day: the result show; its confirm ends the stage session.
    VotingResultPanelCtrl& ShowVotingResultPanel(bool win, bool first_time_stage_clear);
    // The information card of candidate player_idx; its close gives click's tap back.
    PlayerInfoCtrl& ShowPlayerInfo(ClickPlayerStatus& click, int player_idx);
    // The card on screen; none once closed.
    PlayerInfoCtrl* PlayerInfo() const { return playerInfo_.get(); }
    // The card of a square tapped on the scrolled board, priced for the candidate on turn; a
    // tap anywhere closes it. None when the stage has no candidates yet.
    SquareCardCtrl* ShowSquareCard(const Tile& tile);
    // The card on screen; none once closed.
    SquareCardCtrl* SquareCard() const { return squareCard_.get(); }
    // What both candidates did lately; the close lets it go.
    TurnLogPanelCtrl& ShowTurnLog(const TurnLog& log);
    // The log on screen; none once closed.
    TurnLogPanelCtrl* TurnLogPanel() const { return turnLog_.get(); }
    void EnableMapBtn() { EnableMapOrScrollEvent.Invoke(true); }
    void DisableMapBtn() { EnableMapOrScrollEvent.Invoke(false); }

    // Creates a Panel (built with a Host and args) under the manager, makes it currentPanel
    // and opens it in the manager's skip style.
    template <class Panel, class... Args>
    Panel& InstantiateStagePanel(Args&&... args);
    // Creates the story hint (a view built with templates, template name and parent) as the
    // manager's first child, drawn behind the rest.
    template <class Hint>
    std::unique_ptr<Hint> InstantiateStoryHint();

    // Vote banks: the occupy offer (or, when occupy is false, the grab offer), the toll and
    // the upgrade of the one square.
    void ShowOccupyPanel(ElectoralTileEventHandler* eventHandler, ElectoralTile* tile, int money,
                         int pop, bool occupy);
    void ShowTrespassPanel(ElectoralTileEventHandler* eventHandler, int money, int pop);
    // The panel prices the squares afresh; the infos of the ask are not used.
    void ShowUpgradeTilePanel(ElectoralTileEventHandler* eventHandler,
                              const std::vector<ElectoralTile*>& tiles,
                              const std::vector<std::vector<LevelUpgradeInfo>>& tiles_info);
    // The headquarters: the route subsidy with its bonus ad, the ability upgrade and the
    // upgrade of any own square.
    void ShowRouteCompletePanel(HeadquarterEventHandler* eventHandler, int subsidy);
    void ShowUpgradeAbilityPanel(HeadquarterEventHandler* eventHandler);
    void ShowUpgradeTilePanel(HeadquarterEventHandler* eventHandler,
                              const std::vector<ElectoralTile*>& tiles,
                              const std::vector<std::vector<LevelUpgradeInfo>>& tiles_info);
    // District cores: the route record with its bonus ad, the core panel of a core with an
    // ally and its ally panel, the upgrade of an own square of the region, the chamber's
    // crystal purchase and the guild's judgement.
    void ShowRouteRecordPanel(CoreTileEventHandler* eventHandler, const std::string& coreName,
                              int subsidy);
    CoreTilePanelCtrl& ShowCoreTilePanel(CoreTileEventHandler* eventHandler, bool canUpgrade,
                                         const AllyBaseData* ally, AllianceStatus status);
    AllyPanelCtrl& ShowAllyPanel(CoreTileEventHandler* eventHandler, const AllyBaseData* ally,
                                 AllianceStatus status);
    // Only a core without an ally ends its event on the cancel; with an ally the core panel
    // comes back.
    UpgradeTilePanelCtrl& ShowUpgradeTilePanel(
        CoreTileEventHandler* eventHandler, const std::vector<ElectoralTile*>& tiles,
        const std::vector<std::vector<LevelUpgradeInfo>>& tiles_info);
    void ShowSellCrystalPanel(ChamberOfCommerce_EventHandler* eventHandler, int num, int money);
    void ShowMonsterRecordPanel(Guild_EventHandler* eventHandler,
                                PlayerSessionData::MonsterRecord record, int pop);
    // Destiny squares: the event's question (accept or reject), and the result drawn (confirm
    // pays it, a watched ad pays it multiplied).
    void ShowDestinyMessage(DestinyTileEventHandler* eventHandler,
                            const DestinyBaseEvent& destiny_event);
    void ShowDestinyResult(DestinyTileEventHandler* eventHandler, const std::string& eventTitle,
                           const DestinyResult& result);
    // Dragon-valley squares: the crusade against a monster, or the crystal picked up.
    void ShowDragonValleyPanel(DragonValleyEventHandler* eventHandler, DVStatus status);
    // Supervisor squares: a new panel for every step of the detention.
    void ShowSupervisorPanel(SupervisorEventHandler* eventHandler, Supervisor::Feature feature);
    // The ability card before an ability is fired: the user's confirm fires it through the
    // ability panel; the opponent's card component passes its own confirm.
    ShowAbilityCardPanelCtrl& Show_ShowAbilityCardPanel(AbilityPanelCtrl* abilityPanelCtrl,
                                                        const AbilityDefinition& definition,
                                                        int level, int maxCD, int remainingCD,
                                                        bool isUsing);
    ShowAbilityCardPanelCtrl& Show_ShowAbilityCardPanel(std::function<void()> confirm,
                                                        const AbilityDefinition& definition,
                                                        int level, int maxCD, int remainingCD,
                                                        bool isUsing);
    // The square-upgrade panel over tiles, for every kind of square that offers it: a level
    // button runs upgrade with the shown square and the level, the cancel runs cancel (none
    // subscribes nothing).
    UpgradeTilePanelCtrl& OpenUpgradeTilePanel(const std::vector<ElectoralTile*>& tiles,
                                               std::function<void(ElectoralTile*, int)> upgrade,
                                               std::function<void()> cancel);

    // Plays the opening dialogue at resource path filepath and calls onEnd when it ends.
    // False, with "Failed to load story" logged, when the script cannot be read.
    virtual bool PlayOpeningDialogue(const std::string& filepath, std::function<void()> onEnd);
    // The briefing of a new stage; it keeps its nodes until the stage screen goes.
    std::unique_ptr<OpeningDialogueManager> openingDialogue;
    // Raised when a briefing starts.
    Event<OpeningDialogueManager&> OnOpeningDialogueEvent;

    // "Alarm" once with the warning on screen, then "BeforeVoting" looping, faded in.
    Routine ShowCountdownWarning();
    // The warning on screen; none while no warning shows.
    ui::Node* CountdownWarning() const { return warning_.get(); }
    // Tells the player that the game could not be saved and the save before is kept.
    void ShowSaveFailed();
    // The notice on screen; none while no notice shows.
    ui::Node* SaveFailedNotice() const { return saveFailed_.get(); }
    // Names whose turn starts and the days left, for a moment.
    void ShowTurnBanner(int who);
    // The banner on screen; none while none shows.
    ui::Node* TurnBanner() const { return banner_.get(); }
    // The banner slides or fades (it is neither still nor gone).
    bool TurnBannerMoving() const;
    // A panel or a lesson that comes up takes over from the banner at once.
    void DropTurnBanner();
    // The panels still alive (closing ones included).
    std::size_t LivePanels() const;

  private:
    BaseStagePanel::Host PanelHost();
    // Keeps panel until it is destroyed.
    void Adopt(std::unique_ptr<BaseStagePanel> panel);
    void ReapPanels();
    // A fork's question still open when a turn starts (answered without the panel) goes.
    void DropDirectionPanels();
    // The banner's slide and fades, from side (-1 left, 1 right), and its going.
    void ShowBannerLook(float side);

    Game& game_;
    StageSessionDataManager& stageSession_;
    BGMPlayer& bgm_;
    HandleGroup handles_;
    bool _skip = false;
    std::vector<std::unique_ptr<BaseStagePanel>> panels_;
    std::unique_ptr<PlayerInfoCtrl> playerInfo_;
    std::unique_ptr<SquareCardCtrl> squareCard_;
    std::unique_ptr<TurnLogPanelCtrl> turnLog_;
    Scheduler::Handle reap_ = 0;
    ui::NodeRef warning_;
    ui::NodeRef saveFailed_;
    ui::NodeRef banner_;
    Scheduler::Handle bannerLook_ = 0;
    Subscription playersTurn_;
    Subscription votingResult_;
    Subscription saveFailedEvent_;
    static thread_local StageUIManager* self_;
};

template <class Panel, class... Args>
Panel& StageUIManager::InstantiateStagePanel(Args&&... args) {
    auto panel = std::make_unique<Panel>(PanelHost(), std::forward<Args>(args)...);
    Panel& created = *panel;
    Adopt(std::move(panel));
    currentPanel = &created;
    created.OpenPanel(_skip);
    return created;
}

template <class Hint>
std::unique_ptr<Hint> StageUIManager::InstantiateStoryHint() {
    auto hint = std::make_unique<Hint>(PanelHost().templates, kStoryHintTemplate, &root());
    hint->root().SetSiblingIndex(0);
    return hint;
}

}  // namespace vb
