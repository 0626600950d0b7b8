#pragma once

#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class PlayerSessionDataManager;
class StageManager;
class StageSessionDataManager;

// One candidate's abilities during a stage: fires them, counts their cool-downs and effect
// turns down at the ends of the other candidate's turns, and puts the effects still in use
// back on the board when a saved stage has been loaded.
class AbilityCtrl {
  public:
    explicit AbilityCtrl(PlayerSessionDataManager& pm);
    ~AbilityCtrl();
    AbilityCtrl(const AbilityCtrl&) = delete;
    AbilityCtrl& operator=(const AbilityCtrl&) = delete;

    PlayerSessionDataManager& PM;
    bool listenToGameLoaded = false;
    // Wired by the scene: the presses that fire an ability (the user's ability panel, or the
    // opponent's card component); none fires nothing.
    Event<int>* useAbilityEvent = nullptr;

    // Listens for the session's load from now on (once); OnDisable removes every subscription.
    void OnEnable(StageManager& sm, StageSessionDataManager& stageSession);
    void OnDisable();

    void UseAbility(int ability_index);
    void EndPlayersTurn(int who);
    void ReduceCD();
    void ReduceEffectiveTurn();
    void EndAbilityEffect(int idx);
    // Ends the effect of every ability named abilityName; the effect turns stay as they are.
    void EndAbilityEffect(std::string_view abilityName);
    void ShowInfo(int ability_index) const;

    // Ready to fire: cooled down and not in use.
    bool CheckCanUse(int ability_index) const;
    // The lowest ability index ready to fire, or -1.
    int FirstReadyAbility() const;
    // Every ability index ready to fire, the lowest first.
    std::vector<int> ReadyAbilities() const;

  private:
    void OnSessionLoaded(StageManager& sm);
    void ReapplyEffects(int whose_turn);

    StageSessionDataManager* stageSession_ = nullptr;
    Subscription sessionLoaded_;
    Subscription endTurn_;
    Subscription use_;
};

}  // namespace vb
