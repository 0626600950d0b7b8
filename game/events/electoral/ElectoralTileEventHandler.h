#pragma once

#include <vector>

#include "game/events/EventHandler.h"
#include "game/events/electoral/LevelUpgradeInfo.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class ElectoralTile;
class ElectoralTileAskListener;

// The event of a vote bank: occupy a free square, upgrade an own one, or pay the toll on
// the other candidate's and then perhaps grab it. The panels call back Occupy, Grab,
// Upgrade and AskGrab.
class ElectoralTileEventHandler : public EventHandler {
  public:
    using TileList = std::vector<ElectoralTile*>;
    using InfoList = std::vector<std::vector<LevelUpgradeInfo>>;

    explicit ElectoralTileEventHandler(ElectoralTile& tile) : _tile(tile) {}
    ~ElectoralTileEventHandler() override;

    ElectoralTile& _tile;

    // (handler, square, price, popularity, occupy): an occupy offer, or a grab offer when
    // occupy is false.
    Event<ElectoralTileEventHandler*, ElectoralTile*, int, int, bool> OnAsk_Occupy_GrabEvent;
    // (handler, squares, their four infos each): here always this one square.
    Event<ElectoralTileEventHandler*, const TileList&, const InfoList&> OnAskUpgradeEvent;
    // (handler, money, pop): the toll just paid.
    Event<ElectoralTileEventHandler*, int, int> OnTrespassEvent;

    // The opponent's decisions and the tutorial agent of this kind; either may be none.
    void SetOpponentAI(ElectoralTileAskListener* listener) { opponentAI_ = listener; }
    void SetTutorialAgent(ElectoralTileAskListener* listener) { tutorialAgent_ = listener; }
    void AttachOpponent(const SquareAnswers& answers) override;
    void AttachTutorial(const SquareAnswers& answers) override;
    // Disable ends the screen's answers.
    void Enable(StageManager& sm, const SquareAnswers& screen) override;
    void Disable();

    void DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                 PlayerSessionDataManager* OppData,
                 const std::vector<std::string>* Params) override;
    void SetupOpponentAIListeners(bool setup) override;
    void SetupTutorialListeners(bool setup) override;
    void EndEvent() override;

    void Occupy(ElectoralTile* tile, int cost_money, int gain_pop);
    void Grab(ElectoralTile* tile, int cost_money, int grab_pop);
    void Upgrade(ElectoralTile* tile, int level);
    // The grab offer, after the toll or in place of it with a shield.
    void AskGrab();

  private:
    struct Listening {
        Subscription occupyGrab, upgrade, trespass;
        void Reset();
    };

    // The answers need the candidates of a running event and a square.
    bool Running(const ElectoralTile* tile) const;
    void AskOccupy();
    void AskUpgrade();
    void Trespass();
    void Listen(Listening& into, ElectoralTileAskListener* listener, bool setup);
    void OnSessionLoaded();

    StageManager* SM_ = nullptr;
    PlayerSessionDataManager* P_ = nullptr;
    PlayerSessionDataManager* O_ = nullptr;
    ElectoralTileAskListener* opponentAI_ = nullptr;
    ElectoralTileAskListener* tutorialAgent_ = nullptr;
    Listening opponent_, tutorial_, screen_;
    ElectoralTileAskListener* screen_answers_ = nullptr;
    Subscription loaded_;
};

}  // namespace vb
