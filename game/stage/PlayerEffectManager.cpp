/*
 * Shows effects as named children of the piece and removes them by timer. The shield stays until
 * the shield event turns off; ability effects go after a fixed time.
 */
#include "game/stage/PlayerEffectManager.h"

#include "game/audio/SFXPlayer.h"
#include "game/stage/BoardObject.h"
#include "game/stage/EffectTemplates.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

PlayerEffectManager::PlayerEffectManager(Scheduler& scheduler, EffectTemplates& templates,
                                         PlayerSessionDataManager& pm, BoardObject& piece)
    : PM(pm), templates_(templates), piece_(piece), handles_(scheduler) {}

void PlayerEffectManager::Enable(Event<>& onSessionLoaded) {
    sessionLoaded_ = onSessionLoaded.Subscribe([this] {
        hasShield_ = PM.OnHasShieldEvent.Subscribe([this](bool on) { OnHasShield(on); });
    });
}

// Ends the subscriptions only; removals already scheduled still run.
void PlayerEffectManager::Disable() {
    sessionLoaded_.Reset();
    hasShield_.Reset();
}

void PlayerEffectManager::OnHasShield(bool hasShield) {
    if (hasShield) {
        ShowEffect(kShield);
        return;
    }
    BoardObject* shield = FindEffect(kShield);
    if (shield == nullptr) return;
    if (SFXPlayer* sfx = SFXPlayer::self())
        sfx->PlayEffectDelayed(kShieldOffSound, kShieldOffSeconds);
    // Waits as long as the sound's delay, so both come together. The id is captured, not the
    // pointer, because the effect may be gone by then.
    handles_.After(kShieldOffSeconds, [this, id = shield->id()] { piece_.DestroyChild(id); });
}

void PlayerEffectManager::ShowForAWhile(std::string_view fx_name) {
    BoardObject& fx = ShowEffect(fx_name);
    handles_.After(kAbilityEffectSeconds, [this, id = fx.id()] { piece_.DestroyChild(id); });
}

BoardObject& PlayerEffectManager::ShowEffect(std::string_view fx_name) {
    // Called for its warning; the result is not used, as the effect is added even without a
    // template.
    templates_.Has(fx_name);
    return piece_.AddChild(std::string(fx_name));
}

BoardObject* PlayerEffectManager::FindEffect(std::string_view effectName) const {
    return piece_.FindChild(effectName);
}

}  // namespace vb
