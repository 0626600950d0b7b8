/*
 * Explains ability upgrades and answers the player's taps: Teach hooks the panel's card event, and
 * each tap puts the pulse on the confirm button. The price is filled into the first line on
 * request.
 */
#include "game/tutorial/TutorialActivity_HQ_UpgradeAbility.h"

#include <fmt/format.h>

#include "game/tutorial/TutorialAgent.h"
#include "game/ui/panels/UpgradeAbilityPanelCtrl.h"

namespace vb {

TutorialActivity_HQ_UpgradeAbility::TutorialActivity_HQ_UpgradeAbility(const TutorialScreen& screen,
                                                                       TutorialAgent& agent,
                                                                       int points)
    : TutorialActivity_Panel(screen, TutorialType::HQ_UPGRADE_ABILITY, {}, Look{}),
      _TA(agent),
      points_(points) {}

std::vector<std::string> TutorialActivity_HQ_UpgradeAbility::DialogueLines() const {
    return {fmt::format("經過競選總部時，\n可以使用{0}點的黑市贊助點數\n來升級一項技能。", points_),
            "每提升一級，\n技能的冷卻天數就會減少一天。\n每項技能最多可升級3次。",
            "點選一項技能來升級看看吧！", "STOP"};
}

void TutorialActivity_HQ_UpgradeAbility::Teach() {
    // With no end flags in Look, this ties the lesson's end to the dialogue.
    TutorialActivity_Panel::Teach();
    auto* panel = PanelAs<UpgradeAbilityPanelCtrl>();
    if (panel == nullptr) return;
    cardClicked_ = panel->OnAbilityCardClickedEvent.Subscribe([this](int) {
        // A second card tap finds a pulse already started by the first.
        _TA.StopPingPong();
        _TA.DoPingPong(ConfirmNode());
    });
}

}  // namespace vb
