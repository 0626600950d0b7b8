#pragma once

#include <string_view>

#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class BoardObject;
class EffectTemplates;
class PlayerSessionDataManager;

// The effects on a candidate's piece: the shield while it holds, and a short flash when
// the double-dice or free-direction ability is used.
class PlayerEffectManager {
  public:
    static constexpr std::string_view kShield = "ShieldEffect";
    static constexpr std::string_view kDoubleDice = "DoubleDiceEffect";
    static constexpr std::string_view kFreeDirection = "FreeDirectionEffect";
    static constexpr std::string_view kShieldOffSound = "UseAbility2";
    static constexpr double kAbilityEffectSeconds = 3;
    static constexpr double kShieldOffSeconds = 0.3;

    PlayerEffectManager(Scheduler& scheduler, EffectTemplates& templates,
                        PlayerSessionDataManager& pm, BoardObject& piece);
    PlayerEffectManager(const PlayerEffectManager&) = delete;
    PlayerEffectManager& operator=(const PlayerEffectManager&) = delete;

    PlayerSessionDataManager& PM;

    // Enabled, it follows the candidate's shield from the moment the session has loaded;
    // disabled, both subscriptions end.
    void Enable(Event<>& onSessionLoaded);
    void Disable();

    void OnHasShield(bool hasShield);
    void DoubleDiceEffect() { ShowForAWhile(kDoubleDice); }
    void FreeDirectionEffect() { ShowForAWhile(kFreeDirection); }

    // A new effect of this name on the piece.
    BoardObject& ShowEffect(std::string_view fx_name);
    // The first effect (direct child of the piece) of this name, or none.
    BoardObject* FindEffect(std::string_view effectName) const;

  private:
    void ShowForAWhile(std::string_view fx_name);

    EffectTemplates& templates_;
    BoardObject& piece_;
    HandleGroup handles_;
    Subscription sessionLoaded_;
    Subscription hasShield_;
};

}  // namespace vb
