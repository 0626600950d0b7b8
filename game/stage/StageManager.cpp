/*
 * Drives a stage session as a chain of calls and callbacks. StartSession loads or begins the stage
 * and leads to ContinueSession, which starts or resumes a turn; each arrival then runs the
 * square's event, and OnTileEventEnded either returns to movement or ends the turn. EndPlayersTurn
 * switches the candidate and starts the next turn, until the countdown brings the voting result.
 * The steps share the turn held by the stage session, the current square and a single arrival
 * subscription, so the order in which they change these matters.
 */
#include "game/stage/StageManager.h"

#include <algorithm>

#include "game/abilities/AbilityCtrl.h"
#include "game/abilities/StartingSkillActivator.h"
#include "game/app/Game.h"
#include "game/app/GameManager.h"
#include "game/audio/BGMPlayer.h"
#include "game/audio/BGM_TAGS.h"
#include "game/board/Board.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/HQTile.h"
#include "game/board/Tile.h"
#include "game/data/GameData.h"
#include "game/events/EventHandler.h"
#include "game/events/dragonvalley/DragonValleyEventHandler.h"
#include "game/progress/UserDataManager.h"
#include "game/stage/PlayerModelCtrl.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageSessionDataManager.h"
#include "game/stage/StageSessionFiles.h"
#include "game/story/StageStoryHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/StageUIManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace vb {

thread_local StageManager* StageManager::self_ = nullptr;

StageManager* StageManager::self() {
    return self_;
}

// Copies the struct of pointers but not the parts behind them, so the parts must outlive the
// manager.
StageManager::StageManager(Game& game, const Parts& parts)
    : game_(game), parts_(parts), handles_(game.scheduler()) {
    self_ = this;
}

// Drops the arrival subscription, whose callback captures this; the subscribed candidate's data
// must therefore still exist here. The instance pointer is cleared only if it is still this one,
// so a newer manager on the same thread stays reachable.
StageManager::~StageManager() {
    UnsubscribeArrivals();
    if (self_ == this) self_ = nullptr;
}

// Lookups.

PlayerSessionDataManager* StageManager::GetPlayerData(int idx) const {
    // Any index but 0 and 1 gives none. UnsubscribeArrivals relies on this when it passes -1.
    return idx == 0 || idx == 1 ? parts_.PM[static_cast<std::size_t>(idx)] : nullptr;
}

PlayerSessionDataManager* StageManager::GetCurrentPlayerData() const {
    return GetPlayerData(WhoseTurn());
}

PlayerSessionDataManager* StageManager::GetAnotherPlayerData() const {
    return GetPlayerData(1 - WhoseTurn());
}

PlayerTurnCtrl* StageManager::GetPlayerTurnCtrl(int idx) const {
    return idx == 0 || idx == 1 ? parts_.playerTurnCtrl[static_cast<std::size_t>(idx)] : nullptr;
}

PlayerTurnCtrl* StageManager::GetCurrentPlayerTurnCtrl() const {
    return GetPlayerTurnCtrl(WhoseTurn());
}

PlayerModelCtrl* StageManager::GetPlayerModelCtrl(int idx) const {
    return idx == 0 || idx == 1 ? parts_.playerModelCtrl[static_cast<std::size_t>(idx)] : nullptr;
}

PlayerEffectManager* StageManager::GetPlayerEffectManager(int idx) const {
    return idx == 0 || idx == 1 ? parts_.playerEffectManager[static_cast<std::size_t>(idx)]
                                : nullptr;
}

CoreTile* StageManager::GetCoreTile(Region r) const {
    return parts_.board->GetCoreTile(r);
}

Tile* StageManager::HQTile() const {
    return parts_.board->GetHQTile();
}

void StageManager::CurrentPlayerEndAbility(std::string_view abilityName) {
    if (auto* ctrl = parts_.abilityCtrl[static_cast<std::size_t>(WhoseTurn())]) {
        ctrl->EndAbilityEffect(abilityName);
    }
}

const std::vector<StoryLocation>& StageManager::Story_locations() const {
    return parts_.board->StoryLocations();
}

// Reads every stored value other than 1 as candidate 0, so the result can index the two-element
// arrays unchecked and 1 minus it is always the other candidate.
int StageManager::WhoseTurn() const {
    return parts_.stageSession->GetWhoseTurn() == 1 ? 1 : 0;
}

// Start-up.

bool StageManager::StartSession() {
    // The board links its neighbours and finds its headquarters and cores when it is built.
    _stageData = game_.gameData().GetStageData(game_.userData().Data().Current_stage());
    // Must come before the music and the dialogue path, which both read the stage data.
    if (_stageData == nullptr) return false;
    bool loaded = LoadSessionFile();
    PlayBGM();
    if (loaded) {
        GameManager& gm = game_.gameManager();
        // A loaded session skips the briefing and the starting skills, and goes on once the scene
        // transition has finished.
        handles_.WaitUntil([&gm] { return gm.FinishedTransition(); },
                           [this] { ContinueSession(); });
        return true;
    }
    // Runs for a fresh session alone, so resuming a save does not apply the selection a second
    // time.
    ActivateStartingSkills();
    std::string path =
        game_.gameData().Opening_dialogue_directory() + _stageData->Opening_dialogue_filepath();
    if (!parts_.stageUI->PlayOpeningDialogue(path, [this] { ContinueSession(); })) {
        // Without its briefing the stage is still playable.
        Log::Warningf("Stage {} begins without its opening dialogue", _stageData->Stage_num());
        ContinueSession();
    }
    return true;
}

// Raises the loading flag whether or not a save is found; ContinueSession lowers it. The loaded
// event is raised in both cases too, so its listeners run for a new stage as well.
bool StageManager::LoadSessionFile() {
    _isLoadingSaveFile = true;
    auto& user = *parts_.PM[0];
    auto& opponent = *parts_.PM[1];
    bool loaded = parts_.sessionFiles->Load(*parts_.stageSession, user, opponent);
    // Set after the load, so the indices are 0 and 1 whatever the load left in the records.
    user.Player_idx(0);
    opponent.Player_idx(1);
    OnSessionLoadedEvent.Invoke();
    return loaded;
}

// The user record goes into the same save as the stage's files, so that a crash between
// the two can never resume a turn with the progress of another.
bool StageManager::SaveSessionFile() {
    return Saved(parts_.sessionFiles->Save(*parts_.stageSession, *parts_.PM[0], *parts_.PM[1],
                                           &game_.userData()));
}

// Remembers the outcome of the latest save and raises the event on failure, then hands the result
// through unchanged. A later successful save clears the failed state.
bool StageManager::Saved(bool ok) {
    last_save_failed_ = !ok;
    if (!ok) OnSaveFailedEvent.Invoke();
    return ok;
}

void StageManager::ActivateStartingSkills() {
    // Returns before the selection is cleared, which is how it is kept for a later stage.
    if (parts_.startingSkills == nullptr) return;
    auto& selected = game_.userData().Data().Selected_starting_skills();
    const auto& skills = game_.gameData().Starting_skills();
    for (int idx : selected) {
        // With 5 skills the valid indices are 0 to 4. A bad index is logged and skipped, and the
        // others still take effect.
        if (idx < 0 || idx >= static_cast<int>(skills.size())) {
            Log::Errorf("Starting skill {} does not exist", idx);
            continue;
        }
        parts_.startingSkills->ActivateSkill(skills[static_cast<std::size_t>(idx)]);
    }
    // Cleared after the loop, because the loop walks the user record's selection by reference.
    game_.userData().ClearStartingSkill();
}

void StageManager::PlayBGM() {
    int countdown = parts_.stageSession->Data()._current_countdown;
    // The change falls in the middle of day 3: at countdown 3 candidate 0 still gets the stage
    // music and candidate 1 the music before voting. At 4 both get the stage music, at 2 neither
    // does.
    bool stage_music = countdown > 3 || (countdown == 3 && WhoseTurn() == 0);
    auto stage = static_cast<std::size_t>(_stageData->Stage_num());
    // A negative stage number becomes a huge unsigned value in the cast, so this bound also sends
    // it to the other track.
    if (stage_music && stage < BGM_TAGS::STAGE.size()) {
        game_.bgm().PlayBGM(BGM_TAGS::STAGE[stage], true);
    } else {
        game_.bgm().PlayBGM(BGM_TAGS::BEFOREVOTING, true);
    }
}

// Chooses how play goes on: a pending resume request comes first, then a turn with steps left,
// then a fresh turn start. It may run twice, because the countdown tutorial, when its record is
// missing, takes over and calls back here at its end.
void StageManager::ContinueSession() {
    _isLoadingSaveFile = false;
    int who = WhoseTurn();
    UserDataManager& user = game_.userData();
    if (!user.CheckTutorialRecord(TutorialType::COUNTDOWN) && parts_.tutorial != nullptr) {
        parts_.tutorial->StageBeginTutorialEndEvent.Add([this] { ContinueSession(); });
        parts_.tutorial->OnStageBegin();
        return;
    }
    GameManager& gm = game_.gameManager();
    if (gm.ResumePlayersTurn()) {
        // The story progress is added before the resume, which runs the square again and asks the
        // story handler about it first. The request is cleared afterwards so that it serves one
        // resume.
        gm.AddStageStoryProgress();
        ResumePlayersTurn(who);
        gm.ResumePlayersTurn(false);
    } else if (GetPlayerData(who)->Steps_to_go() != 0) {
        ResumePlayersTurn(who);
    } else {
        StartPlayersTurn(who);
    }
}

// Turns.

void StageManager::SubscribeArrivals(int who) {
    // Drops the former subscription first, so that one arrival never runs a square's event twice.
    UnsubscribeArrivals();
    arrivals_of_ = who;
    arrivals_token_ = GetPlayerData(who)->OnSetCurrentTileEvent.Add(
        [this](Tile* tile) { CallTileEventHandler(tile); });
}

// Can be called when nothing is subscribed: the index is then -1, which finds no candidate.
void StageManager::UnsubscribeArrivals() {
    if (auto* pm = GetPlayerData(arrivals_of_)) pm->OnSetCurrentTileEvent.Remove(arrivals_token_);
    arrivals_of_ = -1;
    arrivals_token_ = 0;
}

void StageManager::StartPlayersTurn(int who) {
    // Saved before the valley draws and before the turn begins, so a reload returns to the state
    // ahead of both. A failed save does not stop the turn; Saved raises the event for it.
    SaveSessionFile();
    if (!parts_.stageSession->Data().dv_tiles.empty()) DetermineDVStatus();
    SubscribeArrivals(who);
    AnotherPlayerMoveToSide(GetPlayerData(who)->GetCurrentTile());
    GetPlayerTurnCtrl(who)->StartTurn();
    OnPlayersTurnEvent.Invoke(who);
}

// Unlike StartPlayersTurn, this neither saves, runs the valley schedule nor calls StartTurn. It
// subscribes before running the current square's event, so that arrivals caused by that event are
// handled too.
void StageManager::ResumePlayersTurn(int who) {
    AnotherPlayerMoveToSide(GetPlayerData(who)->GetCurrentTile());
    SubscribeArrivals(who);
    OnPlayersTurnEvent.Invoke(who);
    CallTileEventHandler(nullptr);
}

void StageManager::CallTileEventHandler(Tile* tile) {
    if (tile == nullptr) tile = GetCurrentPlayerData()->GetCurrentTile();
    if (tile == nullptr) {
        Log::Error("No square to run the event of");
        return;
    }
    // Remembered because OnTileEventEnded takes no square and finds the handler to detach through
    // this.
    current_tile = tile;
    // A story on the square takes precedence: the square's own event is not started here.
    if (parts_.storyHandler != nullptr && parts_.storyHandler->HasStory(tile)) return;
    EventHandler* handler = tile->GetEventHandler();
    if (handler == nullptr) {
        Log::Errorf("Square {} has no event handler", tile->name());
        return;
    }
    // The listeners are switched on before DoEvent so that they are in place when the event
    // begins. OnTileEventEnded switches them off again, choosing by the same turn, so the turn
    // must not change in between.
    if (WhoseTurn() == 1) {
        handler->SetupOpponentAIListeners(true);
    } else if (parts_.tutorial != nullptr) {
        handler->SetupTutorialListeners(true);
    }
    handler->DoEvent(this, GetCurrentPlayerData(), GetAnotherPlayerData(), nullptr);
}

void StageManager::OnTileEventEnded(bool teleport) {
    if (EventHandler* handler = current_tile ? current_tile->GetEventHandler() : nullptr) {
        if (WhoseTurn() == 1) {
            handler->SetupOpponentAIListeners(false);
        } else {
            handler->SetupTutorialListeners(false);
        }
    }
    // After a teleport neither movement nor the end of the turn follows from here; the listeners
    // have already been switched off.
    if (teleport) return;
    if (GetCurrentPlayerData()->Steps_to_go() > 0) {
        ReturnToPlayerMovement();
    } else {
        // Waits one second before the turn ends. Until then WhoseTurn still gives the same
        // candidate.
        Delay(1, [this] { EndPlayersTurn(); });
    }
}

void StageManager::ReturnToPlayerMovement() {
    GetCurrentPlayerTurnCtrl()->moveCtrl.CheckDirection();
}

void StageManager::EndPlayersTurn() {
    int who = WhoseTurn();
    UnsubscribeArrivals();
    GetPlayerTurnCtrl(who)->EndTurn();
    // A day is one turn of each candidate, so it is counted after candidate 1. From countdown 1,
    // candidate 0's end leaves 1 and candidate 1's end makes it 0, which is voting day.
    if (who == 1) parts_.stageSession->DecrementCountdown(1);
    if (CheckVotingDay()) {
        ShowVotingResult();
        return;
    }
    EndPlayersTurnEvent.Invoke(who);
    // The turn is switched before StartPlayersTurn, which saves it and reaches code that asks
    // WhoseTurn.
    parts_.stageSession->WhoseTurn(1 - who);
    StartPlayersTurn(1 - who);
}

// Voting day.

bool StageManager::CheckVotingDay() const {
    // At or below 0: a countdown authored as 0 still ends the stage after the first day.
    return parts_.stageSession->Data()._current_countdown <= 0;
}

void StageManager::ShowVotingResult() {
    // A tie is a loss: 50 against 50 gives false.
    _win = parts_.PM[0]->Total_Popularity() > parts_.PM[1]->Total_Popularity();
    bool stories_left =
        parts_.storyHandler != nullptr && parts_.storyHandler->CheckStillHaveStory();
    // Stays false while stories remain, even on a first win. SessionEnd reads it to choose the
    // next scene, so this method must run before it.
    _first_time_stage_clear =
        _win && !game_.userData().HasWonStage(_stageData->Stage_num()) && !stories_left;
    OnShowVotingResultEvent.Invoke(_win, _first_time_stage_clear);
}

void StageManager::SessionEnd() {
    GameManager& gm = game_.gameManager();
    UserDataManager& user = game_.userData();
    gm.AddPlayedProgress(_stageData->Stage_num());
    user.Data().Current_stage(-1);
    const StoryBaseEvent* next = nullptr;
    if (_first_time_stage_clear) {
        next = game_.gameData().GetMainStory(user.Data().Next_Main_story_index());
    }
    if (next != nullptr) {
        // The main story follows a first clear if one is left; every other ending leads to stage
        // selection.
        gm.GoToDialogueScene(*next);
    } else {
        gm.GoToStageSelectScene();
    }
    gm.DeleteStageSessionFiles();
    // The record on the disk still names this stage as the one being played until now.
    Saved(gm.Save());
}

// Dragon valley.

void StageManager::DetermineDVStatus() {
    auto& data = parts_.stageSession->Data();
    // The countdown falls, so later days have smaller numbers. With a due day of 10 and an
    // interval of 3, the next due day is 7.
    if (data._current_countdown != data._dv_next_spawn_delete_day) return;
    const auto& tiles = parts_.stageSession->GetDVTilesCollection();
    if (data._dv_all_status != DVStatus::NOTHING) {
        for (DragonValleyTile* tile : tiles) {
            // Squares with a valley handler clear themselves through it; the rest just have their
            // status reset.
            if (auto* handler = DragonValleyEventHandler::Of(tile)) {
                handler->DeleteSomething();
            } else {
                tile->SetThisStatus(DVStatus::NOTHING);
            }
        }
        data._dv_all_status = DVStatus::NOTHING;
        data._dv_next_spawn_delete_day -= _stageData->Dv_spawn_interval();
        return;
    }
    Random& random = game_.random();
    if (random.Value() >= _stageData->Dv_spawn_probability()) {
        // Both turn starts of the day draw; when the second fails too, the next attempt
        // comes one spawn interval later instead of never.
        if (WhoseTurn() == 1) data._dv_next_spawn_delete_day -= _stageData->Dv_spawn_interval();
        return;
    }
    // One draw decides for the whole valley, so all squares filled this time hold the same kind.
    data._dv_all_status = random.Value() < 0.5f ? DVStatus::CRYSTAL : DVStatus::MONSTER;
    std::vector<int> order(tiles.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    Shuffle(order);
    // Limits the number to the squares there are and treats a negative setting as 0: with 5
    // squares, 8 becomes 5 and -1 becomes 0.
    auto count = std::min<std::size_t>(
        order.size(), static_cast<std::size_t>(std::max(_stageData->Dv_things_num(), 0)));
    for (std::size_t i = 0; i < count; ++i) {
        DragonValleyTile* tile = tiles[static_cast<std::size_t>(order[i])];
        // The status is set before SpawnSomething is called, so the handler finds it on the
        // square.
        tile->SetThisStatus(data._dv_all_status);
        if (auto* handler = DragonValleyEventHandler::Of(tile)) handler->SpawnSomething();
    }
    // Moves the due day on after a spawn, so with a positive interval candidate 1's turn start on
    // the same day does not remove what was just placed.
    data._dv_next_spawn_delete_day -= _stageData->Dv_delete_interval();
}

// Swaps from the last place down to the second, so the values stay the same and just their order
// changes. An empty or one-element list draws nothing.
void StageManager::Shuffle(std::vector<int>& array) {
    for (int k = static_cast<int>(array.size()) - 1; k >= 1; --k) {
        int j = game_.random().Range(0, k);
        std::swap(array[static_cast<std::size_t>(j)], array[static_cast<std::size_t>(k)]);
    }
}

// Pieces.

void StageManager::AnotherPlayerMoveToSide(Tile* currentPlayerTile) {
    int who = WhoseTurn();
    int other = 1 - who;
    if (currentPlayerTile != nullptr &&
        currentPlayerTile == GetPlayerData(other)->GetCurrentTile()) {
        // The index is set ahead of each call, so it names the piece being moved while MoveToSide
        // runs. It ends as the other candidate, the one to bring back later.
        moveToSide_player = who;
        GetPlayerModelCtrl(who)->MoveToSide(0);
        moveToSide_player = other;
        GetPlayerModelCtrl(other)->MoveToSide(1);
    } else if (moveToSide_player == 0 || moveToSide_player == 1) {
        GetPlayerModelCtrl(moveToSide_player)->MoveToSide(0);
        moveToSide_player = -1;
    }
}

void StageManager::Delay(double sec, std::function<void()> func) {
    handles_.After(sec, std::move(func));
}

}  // namespace vb
