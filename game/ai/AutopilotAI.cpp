#include "game/ai/AutopilotAI.h"

#include "game/app/Game.h"
#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "game/data/GameData.h"
#include "game/data/StageData.h"
#include "game/events/core/CoreTileEventHandler.h"
#include "game/events/destiny/DestinyTileEventHandler.h"
#include "game/events/dragonvalley/DragonValleyEventHandler.h"
#include "game/events/electoral/ElectoralTileEventHandler.h"
#include "game/events/hq/HeadquarterEventHandler.h"
#include "game/events/supervisor/SupervisorEventHandler.h"
#include "game/stage/StageScene.h"
#include "game/tutorial/TutorialDialogueManager.h"

namespace vb {

namespace {

template <class Handler, class Listener>
void Attach(EventHandler* handler, Listener& listener) {
    if (auto* typed = dynamic_cast<Handler*>(handler)) typed->SetOpponentAI(&listener);
}

}  // namespace

AutopilotAI::AutopilotAI(Game& game, StageScene& scene, const StageData& stage)
    : scene_(scene),
      UICtrl(game.scheduler(), 0),
      selectDirectionCtrl(game.scheduler(), scene.player(0), scene.board(),
                          game.gameData()._tile_evaluate_table, stage._opponent_ai),
      upgradeTile(game.scheduler(), scene.player(0), stage._opponent_ai.upgradeMoneyThreshold),
      electoralOptions(game.scheduler(), scene.player(0), upgradeTile,
                       stage._opponent_ai.occupyMoneyThreshold),
      coreOptions(game.scheduler(), scene.player(0), upgradeTile, game.userData()),
      HQOptions(game.scheduler(), scene.player(0), upgradeTile),
      destinyOptions(game.scheduler(), scene.player(0)),
      supervisorOptions(game.scheduler(), scene.player(0)),
      dvOptions(game.scheduler(), scene.player(0)),
      standIn_(game.scheduler(), scene.stageManager(), scene.stageUI(), 0, kStandInDelay),
      handles_(game.scheduler()) {
    UICtrl.components = {&selectDirectionCtrl, &upgradeTile, &electoralOptions,
                         &coreOptions,         &HQOptions,   &destinyOptions,
                         &supervisorOptions,   &dvOptions,   nullptr};
    // The user's presses come at the quick pace the opponent keeps while skipped.
    UICtrl.Skip(true);
    standIn_.SetEnabled(true);
    StageManager& sm = scene.stageManager();
    // Before a turn starts, since a detained candidate's square asks at once.
    subscriptions_.push_back(
        sm.OnSessionLoadedEvent.Subscribe([this] { Prepare(scene_.stageSession().WhoseTurn()); }));
    subscriptions_.push_back(
        sm.EndPlayersTurnEvent.Subscribe([this](int who) { Prepare(1 - who); }));
    subscriptions_.push_back(
        sm.OnPlayersTurnEvent.Subscribe([this](int who) { OnPlayersTurn(who); }));
    // Added before the stage controller's own arrival listener, so the components listen
    // before the square asks.
    subscriptions_.push_back(
        scene.player(0).OnSetCurrentTileEvent.Subscribe([this](Tile* tile) { OnArrive(tile); }));
    subscriptions_.push_back(scene.turnCtrl(0).OnStartTurn.Subscribe([this] { Roll(); }));
    TutorialDialogueManager& box = scene.tutorial().dialogue();
    handles_.EveryFrame([&box](double) {
        if (box.ClickDetection.node().activeInHierarchy()) box.ClickDetection.Submit();
    });
}

AutopilotAI::~AutopilotAI() {
    Listen(nullptr);
    UICtrl.SetInputEnabled(false);
}

void AutopilotAI::Prepare(int who) {
    Listen(nullptr);
    AttachHandlers(who == 0);
    UICtrl.SetInputEnabled(who == 0);
}

void AutopilotAI::OnPlayersTurn(int who) {
    if (who != 0) return;
    // The fork listeners last one turn, as the stage screen's do.
    scene_.moveCtrl(0).OnAskDirectionEvent.Add([this](PlayerMoveCtrl& move) {
        handles_.NextFrame([this, &move] { selectDirectionCtrl.EvaluateDestinationTiles(move); });
    });
    // A turn resumed on its way runs its square's event again.
    Tile* tile = scene_.player(0).GetCurrentTile();
    if (scene_.player(0).Steps_to_go() != 0 && tile != nullptr && listening_ == nullptr)
        Listen(tile->GetEventHandler());
}

void AutopilotAI::OnArrive(Tile* tile) {
    if (scene_.stageSession().WhoseTurn() != 0 || tile == nullptr) return;
    Listen(tile->GetEventHandler());
}

void AutopilotAI::Listen(EventHandler* handler) {
    if (listening_ != nullptr) listening_->SetupOpponentAIListeners(false);
    listening_ = handler;
    if (listening_ != nullptr) listening_->SetupOpponentAIListeners(true);
}

// The squares' handlers ask the user's components on the user's turns, the opponent's else.
void AutopilotAI::AttachHandlers(bool user) {
    if (!user) {
        scene_.opponentAI().AttachHandlers(true);
        return;
    }
    for (const auto& tile : scene_.board().Tiles()) {
        EventHandler* h = tile->GetEventHandler();
        Attach<ElectoralTileEventHandler>(h, electoralOptions);
        Attach<CoreTileEventHandler>(h, coreOptions);
        Attach<HeadquarterEventHandler>(h, HQOptions);
        Attach<DestinyTileEventHandler>(h, destinyOptions);
        Attach<SupervisorEventHandler>(h, supervisorOptions);
        Attach<DragonValleyEventHandler>(h, dvOptions);
    }
}

void AutopilotAI::Roll() {
    ui::Button& roll = scene_.userUI().RollDiceBtn;
    handles_.WaitUntil([&roll] { return roll.CanPress(); }, [&roll] { roll.Submit(); });
}

}  // namespace vb
