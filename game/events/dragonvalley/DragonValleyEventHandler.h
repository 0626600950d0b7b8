#pragma once

#include <string>
#include <vector>

#include "game/board/DragonValleyTileData.h"
#include "game/events/EventHandler.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class DragonValleyAskListener;
class DragonValleyTile;
class Tile;

// The event of a dragon-valley square, on a stop: a crystal is picked up; a monster is
// fought with one die unless the candidate's monster record still waits for the guild. The
// stage controller's schedule and the session loader show and clear what the square holds
// through SpawnSomething and DeleteSomething.
class DragonValleyEventHandler : public EventHandler {
  public:
    explicit DragonValleyEventHandler(DragonValleyTile& tile);
    ~DragonValleyEventHandler() override;

    DragonValleyTile& tile;

    // (handler, status): a crystal or a monster met.
    Event<DragonValleyEventHandler*, DVStatus> OnEncounterSomethingEvent;
    // The fight's outcome, true for a win; its listeners last until the event ends.
    Event<bool> OnMonsterCrusadeEvent;

    void SetOpponentAI(DragonValleyAskListener* listener) { opponentAI_ = listener; }
    void SetTutorialAgent(DragonValleyAskListener* listener) { tutorialAgent_ = listener; }
    void AttachOpponent(const SquareAnswers& answers) override;
    void AttachTutorial(const SquareAnswers& answers) override;
    DragonValleyEventHandler* AsDragonValley() override { return this; }
    // From the next session load on the screen's answers take the asks; Disable stops.
    void Enable(StageManager& sm, const SquareAnswers& screen) override;
    void Disable();
    // The dragon-valley handler of tile, or none.
    static DragonValleyEventHandler* Of(Tile* tile);

    void DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                 PlayerSessionDataManager* OppData,
                 const std::vector<std::string>* Params) override;
    void SetupOpponentAIListeners(bool setup) override;
    void SetupTutorialListeners(bool setup) override;
    void EndEvent() override;

    void EncounterCrystal();
    void EncounterMonster();
    void GetCrystal();
    void MonsterCrusade(int dice);
    void SpawnSomething();
    void DeleteSomething();

  private:
    void OnSessionLoaded();
    bool Running() const;
    void Listen(Subscription& into, DragonValleyAskListener* listener, bool setup);

    PlayerSessionDataManager* P_ = nullptr;
    DragonValleyAskListener* screen_ = nullptr;
    DragonValleyAskListener* opponentAI_ = nullptr;
    DragonValleyAskListener* tutorialAgent_ = nullptr;
    Subscription opponent_, tutorial_, panel_, loaded_;
};

}  // namespace vb
