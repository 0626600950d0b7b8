/*
 * Runs one candidate's abilities from events, keeping the counters themselves in PM. OnEnable
 * waits for the session to load; only then are the turn-end and ability presses listened to and
 * the saved effects put back. From there a press starts an effect and fills both counters, and
 * each end of the other candidate's turn counts them down until the effect is ended.
 */
#include "game/abilities/AbilityCtrl.h"

#include "game/abilities/BaseAbility.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "game/stage/StageSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

AbilityCtrl::AbilityCtrl(PlayerSessionDataManager& pm) : PM(pm) {}

AbilityCtrl::~AbilityCtrl() = default;

// The manager is captured by reference and the session kept as a pointer, so both must outlive the
// subscriptions. A repeated call does nothing until OnDisable clears the flag.
void AbilityCtrl::OnEnable(StageManager& sm, StageSessionDataManager& stageSession) {
    if (listenToGameLoaded) return;
    listenToGameLoaded = true;
    stageSession_ = &stageSession;
    sessionLoaded_ = sm.OnSessionLoadedEvent.Subscribe([this, &sm] { OnSessionLoaded(sm); });
}

void AbilityCtrl::OnDisable() {
    endTurn_.Reset();
    use_.Reset();
    sessionLoaded_.Reset();
    listenToGameLoaded = false;
}

void AbilityCtrl::OnSessionLoaded(StageManager& sm) {
    endTurn_ = sm.EndPlayersTurnEvent.Subscribe([this](int who) { EndPlayersTurn(who); });
    // The event is read at this moment, so the scene has to wire it before the session loads.
    if (useAbilityEvent != nullptr) {
        use_ = useAbilityEvent->Subscribe([this](int idx) { UseAbility(idx); });
    }
    ReapplyEffects(stageSession_->WhoseTurn());
}

// The counters are kept as saved; only the effects come back.
void AbilityCtrl::ReapplyEffects(int whose_turn) {
    for (int idx = 0; idx < PM.GetAbilityCount(); ++idx) {
        int turns = PM.GetAbilityRemainingEffectiveTurn(idx);
        if (turns <= 0) continue;
        // Turns are counted at the end of the other candidate's turn. With 1 left during that
        // turn, the effect is in its last one; with 1 left during the candidate's own turn, the
        // other's turn is still to come, so the flag stays false.
        bool endNextTurn = turns == 1 && whose_turn != PM.Player_idx();
        // Calls the ability directly, since this class's UseAbility would refill the cool-down and
        // the effect turns.
        PM.GetAbility(idx)->UseAbility(PM.Player_idx(), endNextTurn);
    }
}

void AbilityCtrl::UseAbility(int ability_index) {
    BaseAbility* ability = PM.GetAbility(ability_index);
    if (ability == nullptr) return;
    Log::Infof("Use Ability{}", ability_index);
    ability->UseAbility(PM.Player_idx(), false);
    PM.FullAbilityRemainingCD(ability_index);
    PM.SetAbilityRemainingEffectiveTurn(ability_index, ability->Definition().Effective_turns());
}

// Needs stageSession_, which OnEnable sets. Nothing counts on the first day or at the end of the
// candidate's own turn.
void AbilityCtrl::EndPlayersTurn(int who) {
    if (stageSession_->First_day() || who == PM.Player_idx()) return;
    ReduceCD();
    ReduceEffectiveTurn();
}

void AbilityCtrl::ReduceCD() {
    for (int idx = 0; idx < PM.GetAbilityCount(); ++idx)
        PM.ReduceAbilityRemainingCD(idx, 1);
}

void AbilityCtrl::ReduceEffectiveTurn() {
    for (int idx = 0; idx < PM.GetAbilityCount(); ++idx) {
        // Skips abilities not in use, so their effect is not ended again every turn.
        if (PM.GetAbilityRemainingEffectiveTurn(idx) <= 0) continue;
        if (PM.ReduceAbilityRemainingEffectiveTurn(idx)) EndAbilityEffect(idx);
    }
}

// Since the turns are left alone, an ability ended this way stays unready in CheckCanUse until
// they run out.
void AbilityCtrl::EndAbilityEffect(std::string_view abilityName) {
    for (int idx = 0; idx < PM.GetAbilityCount(); ++idx) {
        if (PM.GetAbility(idx)->Definition().Ability_name() == abilityName) EndAbilityEffect(idx);
    }
}

void AbilityCtrl::EndAbilityEffect(int idx) {
    if (BaseAbility* ability = PM.GetAbility(idx)) ability->EndAbilityEffect(PM.Player_idx());
}

void AbilityCtrl::ShowInfo(int ability_index) const {
    const AbilityDefinition* def = PM.GetAbilityDef(ability_index);
    if (def == nullptr) return;
    Log::Infof("名稱:{} | 說明:{} | CD:{}", def->Ability_name(), def->Description(), def->Max_CD());
}

// Both must be 0: an ability whose cool-down is over but with 1 effect turn left is still not
// ready.
bool AbilityCtrl::CheckCanUse(int ability_index) const {
    return PM.GetAbilityRemainingCD(ability_index) == 0 &&
           PM.GetAbilityRemainingEffectiveTurn(ability_index) == 0;
}

int AbilityCtrl::FirstReadyAbility() const {
    for (int idx = 0; idx < PM.GetAbilityCount(); ++idx) {
        if (CheckCanUse(idx)) return idx;
    }
    return -1;
}

// With abilities 1 and 2 ready out of three this gives {1, 2}, where FirstReadyAbility gives 1;
// with none ready the list is empty.
std::vector<int> AbilityCtrl::ReadyAbilities() const {
    std::vector<int> ready;
    for (int idx = 0; idx < PM.GetAbilityCount(); ++idx) {
        if (CheckCanUse(idx)) ready.push_back(idx);
    }
    return ready;
}

}  // namespace vb
