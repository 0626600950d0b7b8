#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "game/board/BoardTypes.h"
#include "game/board/StoryLocation.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"

namespace vb {

class AbilityCtrl;
class Board;
class CoreTile;
class Game;
class PlayerEffectManager;
class PlayerModelCtrl;
class PlayerSessionDataManager;
class PlayerTurnCtrl;
class StageData;
class StageSessionDataManager;
class StageSessionFiles;
class StageStoryHandler;
class StartingSkillActivator;
class StageUIManager;
class Tile;
class TutorialManager;

// The controller of one stage session: starts or resumes the stage, alternates the turns of
// the two candidates, hands every square a piece is set on to that square's event handler,
// counts the days down to voting day, runs the dragon-valley schedule and ends the session.
class StageManager {
  public:
    // What the stage scene wires in. The tutorial may be absent; everything else must exist.
    struct Parts {
        Board* board = nullptr;
        StageSessionDataManager* stageSession = nullptr;
        StageSessionFiles* sessionFiles = nullptr;
        std::array<PlayerSessionDataManager*, 2> PM{};
        std::array<PlayerTurnCtrl*, 2> playerTurnCtrl{};
        std::array<PlayerModelCtrl*, 2> playerModelCtrl{};
        std::array<PlayerEffectManager*, 2> playerEffectManager{};
        std::array<AbilityCtrl*, 2> abilityCtrl{};
        StageStoryHandler* storyHandler = nullptr;
        TutorialManager* tutorial = nullptr;
        StageUIManager* stageUI = nullptr;
        // Absent: the selection waits for a later stage.
        StartingSkillActivator* startingSkills = nullptr;
    };

    StageManager(Game& game, const Parts& parts);
    ~StageManager();
    StageManager(const StageManager&) = delete;
    StageManager& operator=(const StageManager&) = delete;

    // The live instance of this thread.
    static StageManager* self();

    // Raised once per stage start, when both candidates' records and the board state exist.
    Event<> OnSessionLoadedEvent;
    // Candidate who's turn has been started or resumed.
    Event<int> OnPlayersTurnEvent;
    // Candidate who's turn has ended and the stage goes on.
    Event<int> EndPlayersTurnEvent;
    // Voting day: (win, first_time_stage_clear).
    Event<bool, bool> OnShowVotingResultEvent;
    // A save did not reach the disk; the save before it is still the one that loads.
    Event<> OnSaveFailedEvent;

    // Lookups.
    PlayerSessionDataManager* GetPlayerData(int idx) const;
    PlayerSessionDataManager* GetCurrentPlayerData() const;
    PlayerSessionDataManager* GetAnotherPlayerData() const;
    PlayerTurnCtrl* GetPlayerTurnCtrl(int idx) const;
    PlayerTurnCtrl* GetCurrentPlayerTurnCtrl() const;
    PlayerModelCtrl* GetPlayerModelCtrl(int idx) const;
    PlayerEffectManager* GetPlayerEffectManager(int idx) const;
    CoreTile* GetCoreTile(Region r) const;
    Tile* HQTile() const;
    Tile* Current_tile() const { return current_tile; }
    void CurrentPlayerEndAbility(std::string_view abilityName);

    const class StageData* StageData() const { return _stageData; }
    bool IsLoadingSaveFile() const { return _isLoadingSaveFile; }
    const std::vector<StoryLocation>& Story_locations() const;
    bool Win() const { return _win; }
    bool First_time_stage_clear() const { return _first_time_stage_clear; }
    int MoveToSide_player() const { return moveToSide_player; }
    // The latest save of the session files, or of the progress once the stage has ended,
    // failed.
    bool LastSaveFailed() const { return last_save_failed_; }

    // The start-up, begun when the stage scene has been loaded. False (logged) when the
    // user record names no stage of the game, so there is nothing to play.
    bool StartSession();
    void ContinueSession();
    void StartPlayersTurn(int who);
    void ResumePlayersTurn(int who);
    void EndPlayersTurn();
    // Runs the event of the square a piece has arrived on; none means the current
    // candidate's current square.
    void CallTileEventHandler(Tile* tile);
    // Called by the event handlers when a square's event is finished.
    void OnTileEventEnded(bool teleport);
    void ReturnToPlayerMovement();
    bool CheckVotingDay() const;
    void ShowVotingResult();
    void SessionEnd();
    void DetermineDVStatus();
    // Shuffles in place; every element moves (j is drawn below k).
    void Shuffle(std::vector<int>& array);
    bool SaveSessionFile();
    bool LoadSessionFile();
    void ActivateStartingSkills();
    void PlayBGM();
    void AnotherPlayerMoveToSide(Tile* currentPlayerTile);
    void Delay(double sec, std::function<void()> func);

  private:
    int WhoseTurn() const;
    bool Saved(bool ok);
    void SubscribeArrivals(int who);
    void UnsubscribeArrivals();

    Game& game_;
    Parts parts_;
    HandleGroup handles_;
    Tile* current_tile = nullptr;
    const class StageData* _stageData = nullptr;
    bool _isLoadingSaveFile = false;
    bool _win = false;
    bool _first_time_stage_clear = false;
    int moveToSide_player = -1;
    bool last_save_failed_ = false;
    // The candidate whose square arrivals run CallTileEventHandler, and the subscription.
    int arrivals_of_ = -1;
    EventToken arrivals_token_ = 0;

    static thread_local StageManager* self_;
};

}  // namespace vb
