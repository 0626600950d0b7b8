/*
 * Opens the card of one ability and at once asks for its confirm; the ability fires when the card
 * calls back into the overload without arguments.
 */
#include "game/ai/OpponentAI_ShowAbilityCardPanelCtrl.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "game/ui/StageUIManager.h"
#include "game/ui/panels/ShowAbilityCardPanelCtrl.h"

namespace vb {

OpponentAI_ShowAbilityCardPanelCtrl::~OpponentAI_ShowAbilityCardPanelCtrl() = default;

ShowAbilityCardPanelCtrl* OpponentAI_ShowAbilityCardPanelCtrl::UseAbility(int idx) {
    const AbilityDefinition* definition = PM.GetAbilityDef(idx);
    StageUIManager* ui = StageUIManager::self();
    if (definition == nullptr || ui == nullptr) return nullptr;
    // The card's callback carries no index, so the choice is kept here for it.
    _selected_idx = idx;
    ShowAbilityCardPanelCtrl& card = ui->Show_ShowAbilityCardPanel(
        [this] { UseAbility(); }, *definition, PM.GetAbilityLevel(idx), PM.GetAbilityMaxCD(idx),
        PM.GetAbilityRemainingCD(idx), PM.GetAbilityRemainingEffectiveTurn(idx) > 0);
    // The confirm goes to the panel that is current when the event is raised, so the card has to
    // be open first.
    InvokeConfirmEvent();
    return &card;
}

void OpponentAI_ShowAbilityCardPanelCtrl::UseAbility() {
    OnAbilityBtnClickedEvent.Invoke(_selected_idx);
}

}  // namespace vb
