#pragma once

#include "game/ai/OpponentAI_CoreOptions.h"
#include "game/ai/OpponentAI_DVOptions.h"
#include "game/ai/OpponentAI_DestinyOptions.h"
#include "game/ai/OpponentAI_ElectoralOptions.h"
#include "game/ai/OpponentAI_HQOptions.h"
#include "game/ai/OpponentAI_SelectDirectionCtrl.h"
#include "game/ai/OpponentAI_SupervisorOptions.h"
#include "game/ai/OpponentAI_UICtrl.h"
#include "game/ai/OpponentAI_UpgradeTile.h"
#include "game/ui/StandInPanelPresser.h"
#include "platform/events/Subscription.h"

namespace vb {

class EventHandler;
class Game;
class StageData;
class StageScene;
class Tile;

// The user's side played by the opponent's own rules, for the simulator: the same decision
// components, built on the user's state, answer the user's panels through their buttons, pick
// the way at forks on the direction panel and press the roll button; the tutorial's lines are
// read on. While the user's turn runs, the squares' handlers hand their questions to these
// components instead of the opponent's. A panel no rule answers is declined after a while.
class AutopilotAI {
  public:
    // How long a panel may wait for a rule before the stand-in declines it.
    static constexpr double kStandInDelay = 6;

    // The scene's own autopilot must be switched off.
    AutopilotAI(Game& game, StageScene& scene, const StageData& stage);
    ~AutopilotAI();
    AutopilotAI(const AutopilotAI&) = delete;
    AutopilotAI& operator=(const AutopilotAI&) = delete;

  private:
    void Prepare(int who);
    void OnPlayersTurn(int who);
    void OnArrive(Tile* tile);
    void Listen(EventHandler* handler);
    void AttachHandlers(bool user);
    void Roll();

    StageScene& scene_;
    OpponentAI_UICtrl UICtrl;
    OpponentAI_SelectDirectionCtrl selectDirectionCtrl;
    OpponentAI_UpgradeTile upgradeTile;
    OpponentAI_ElectoralOptions electoralOptions;
    OpponentAI_CoreOptions coreOptions;
    OpponentAI_HQOptions HQOptions;
    OpponentAI_DestinyOptions destinyOptions;
    OpponentAI_SupervisorOptions supervisorOptions;
    OpponentAI_DVOptions dvOptions;
    StandInPanelPresser standIn_;
    HandleGroup handles_;
    std::vector<Subscription> subscriptions_;
    // The handler whose questions the components answer now.
    EventHandler* listening_ = nullptr;
};

}  // namespace vb
