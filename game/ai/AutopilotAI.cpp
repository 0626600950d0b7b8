#include "game/ai/AutopilotAI.h"

#include "game/ai/OpponentAI.h"
#include "game/app/Game.h"
#include "game/app/GameManager.h"
#include "game/app/StageScene.h"
#include "game/board/Tile.h"
#include "game/events/EventHandler.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/story/OpeningDialogueManager.h"
#include "game/tutorial/TutorialDialogueManager.h"

namespace vb {

AutopilotAI::AutopilotAI(Game& game, StageScene& scene, const StageData& stage)
    : scene_(scene),
      decisions_(game, scene.player(0), scene.board(), stage,
                 OpponentAI_UICtrl::kSkipClickBtnSpeed),
      useAbility_(game.scheduler(), scene.abilityCtrl(0), scene.abilityPanel(), decisions_.UICtrl),
      standIn_(game.scheduler(), scene.stageManager(), scene.stageUI(), 0, kStandInDelay),
      handles_(game.scheduler()),
      reading_(game.scheduler()),
      storyWay_(scene.storyHandler()) {
    // The panel a lesson talks about is answered once its lines have been read.
    decisions_.UICtrl.HoldWhile([this] { return Reading() || Held(); });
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
    reading_.EveryFrame([this](double) { Read(); });
}

AutopilotAI::~AutopilotAI() {
    Listen(nullptr);
    decisions_.UICtrl.SetInputEnabled(false);
    if (attached_) decisions_.AttachHandlers(false);
}

void AutopilotAI::SetChoices(OpponentChoices* choices) {
    decisions_.SetChoices(choices);
    useAbility_.choices = choices;
}

void AutopilotAI::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) return;
    handles_.CancelAll();
    useAbility_.Cancel();
    standIn_.SetEnabled(false);
    Prepare(1);
}

void AutopilotAI::EndBriefing(OpeningDialogueManager& briefing) {
    if (!enabled_) return;
    handles_.WaitUntil(
        [this, &briefing] { return !Held() && (briefing.Playing() || briefing.Ended()); },
        [&briefing] {
            if (briefing.Playing()) briefing.EndBtn->Submit();
        });
}

bool AutopilotAI::Reading() const {
    return scene_.tutorial().dialogue().ClickDetection.node().activeInHierarchy();
}

// A quick reader: a tap shows the line being typed whole, the next one goes on.
void AutopilotAI::Read() {
    if (Held()) return;
    const bool reading = Reading();
    standIn_.SetEnabled(enabled_ && !reading);
    if (enabled_ && reading) scene_.tutorial().dialogue().ClickDetection.Submit();
}

void AutopilotAI::Prepare(int who) {
    const bool user = who == 0 && enabled_;
    Listen(nullptr);
    AttachHandlers(user);
    decisions_.UICtrl.SetInputEnabled(user);
}

void AutopilotAI::OnPlayersTurn(int who) {
    if (who != 0 || !enabled_) return;
    // The fork listeners last one turn, as the stage screen's do.
    scene_.moveCtrl(0).OnAskDirectionEvent.Add([this](PlayerMoveCtrl& move) {
        handles_.NextFrame([this, &move] { ChooseDirection(move); });
    });
    // A turn resumed on its way runs its square's event again.
    Tile* tile = scene_.player(0).GetCurrentTile();
    if (scene_.player(0).Steps_to_go() != 0 && tile != nullptr && listening_ == nullptr)
        Listen(tile->GetEventHandler());
}

// In a run of the game the stories come first: the way to the next one is taken while one
// is left. A stage played on its own has no stories to find, and keeps the rules' choice.
void AutopilotAI::ChooseDirection(PlayerMoveCtrl& move) {
    const GameManager* gm = GameManager::self();
    const Tile* tile = move.PM.GetCurrentTile();
    if (gm != nullptr && gm->InRun() && tile != nullptr) {
        const int story = storyWay_.ChooseDirection(*tile, move.Possible_next_tile());
        if (story >= 0) {
            decisions_.selectDirectionCtrl.SelectDirection(story);
            return;
        }
    }
    decisions_.selectDirectionCtrl.EvaluateDestinationTiles(move);
}

void AutopilotAI::OnArrive(Tile* tile) {
    if (!attached_ || scene_.stageSession().WhoseTurn() != 0 || tile == nullptr) return;
    Listen(tile->GetEventHandler());
}

void AutopilotAI::Listen(EventHandler* handler) {
    if (listening_ != nullptr) listening_->SetupOpponentAIListeners(false);
    listening_ = handler;
    if (listening_ != nullptr) listening_->SetupOpponentAIListeners(true);
}

// The squares' handlers ask the user's components on the user's turns, the opponent's else;
// switched off, the autopilot leaves the handlers as they are.
void AutopilotAI::AttachHandlers(bool user) {
    if (user) {
        decisions_.AttachHandlers(true);
    } else if (attached_) {
        scene_.opponentAI().AttachHandlers(true);
    }
    attached_ = user;
}

// Once the controls are back: the first ready ability, as the opponent's turn script fires
// its own, then the roll when that use is over.
void AutopilotAI::Roll() {
    if (!enabled_) return;
    ui::Button& roll = scene_.userUI().RollDiceBtn;
    handles_.WaitUntil(
        [this, &roll] { return roll.CanPress() && !Held(); },
        [this, &roll] {
            if (!useAbility_.CheckCanUse()) {
                roll.Submit();
                return;
            }
            handles_.WaitUntil(
                [this, &roll] { return useAbility_.UseFinished() && roll.CanPress(); },
                [&roll] { roll.Submit(); });
        });
}

}  // namespace vb
