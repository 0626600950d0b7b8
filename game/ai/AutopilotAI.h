#pragma once

#include <functional>

#include "game/ai/AutopilotAI_UseAbilityCtrl.h"
#include "game/ai/DecisionComponents.h"
#include "game/story/StoryWayFinder.h"
#include "game/ui/StandInPanelPresser.h"
#include "platform/events/Subscription.h"

namespace vb {

class EventHandler;
class Game;
class OpeningDialogueManager;
class PlayerMoveCtrl;
class StageData;
class StageScene;
class Tile;

// Plays the user's turns by the opponent's own rules, pressing the stage screen as a person
// would: the same decision components, built on the user's state, answer the user's panels
// through their buttons and pick the way at forks on the direction panel (in a run of the
// game, the way to the next stage story while one is left); the roll button is
// pressed once the controls are back, a briefing is ended with its End button and the
// tutorial's lines are read on, the panels waiting while a lesson is read. Before the roll
// the first ready ability is fired through its button and card, as the opponent fires its own. A
// panel no rule answers is declined after a while. For the simulator, the window's autoplay and the
// tests that do not script the user's presses; switched off, it presses nothing.
class AutopilotAI {
  public:
    // How long a panel may wait for a rule before the stand-in declines it.
    static constexpr double kStandInDelay = 6;

    // Must be created after the stage screen and the opponent, before any session loads.
    AutopilotAI(Game& game, StageScene& scene, const StageData& stage);
    ~AutopilotAI();
    AutopilotAI(const AutopilotAI&) = delete;
    AutopilotAI& operator=(const AutopilotAI&) = delete;

    // The components that answer the user's panels.
    DecisionComponents& decisions() { return decisions_; }
    // Who makes the choices of the panels and of the ability to fire (none: the rules).
    void SetChoices(OpponentChoices* choices);
    // Takes effect at the next turn.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // Ends a stage's briefing with its End button once its lines play.
    void EndBriefing(OpeningDialogueManager& briefing);
    // Presses nothing, reads no line and does not roll while held says so: a screen it would
    // leave stays as it is (the screen catalogue takes its picture meanwhile).
    void HoldWhile(std::function<bool()> held) { held_ = std::move(held); }

  private:
    bool Held() const { return held_ && held_(); }
    bool Reading() const;
    void Read();
    void Prepare(int who);
    void OnPlayersTurn(int who);
    void ChooseDirection(PlayerMoveCtrl& move);
    void OnArrive(Tile* tile);
    void Listen(EventHandler* handler);
    void AttachHandlers(bool user);
    void Roll();

    StageScene& scene_;
    DecisionComponents decisions_;
    AutopilotAI_UseAbilityCtrl useAbility_;
    StandInPanelPresser standIn_;
    HandleGroup handles_;
    HandleGroup reading_;
    StoryWayFinder storyWay_;
    std::vector<Subscription> subscriptions_;
    // The handler whose questions the components answer now.
    EventHandler* listening_ = nullptr;
    std::function<bool()> held_;
    bool attached_ = false;
    bool enabled_ = true;
};

}  // namespace vb
