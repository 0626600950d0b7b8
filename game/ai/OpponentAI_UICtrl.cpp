/*
 * Turns decisions into delayed button presses. SetInputEnabled connects the components' events to
 * this layer; the panel methods find their panel when the event arrives, pick a button and hand it
 * to ClickBtn, where the presses are scheduled. A scheduled press keeps a reference to the
 * button's node and looks for the button again when it is due. The delay is fixed from
 * _clickBtnSpeed at the time of the decision, so Skip changes later presses but not those already
 * waiting.
 */
#include "game/ai/OpponentAI_UICtrl.h"

#include <algorithm>

#include "game/ai/OpponentAI_SimpleOptions.h"
#include "game/ui/DirectionSelectPanel.h"
#include "game/ui/StageUIManager.h"
#include "game/ui/panels/AllyPanelCtrl.h"
#include "game/ui/panels/CoreTilePanelCtrl.h"
#include "game/ui/panels/MonsterCrusadePanelCtrl.h"
#include "game/ui/panels/SupervisorPanelCtrl.h"
#include "game/ui/panels/UpgradeTilePanelCtrl.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIModel.h"

namespace vb {

namespace {

// Press units of the panels that want a longer look.
constexpr float kCorePanelPress = 1.8f;
constexpr float kDestinyPress = 3;
constexpr float kCrusadeResultPress = 2;

// Button idx of a panel's row; none outside the row.
template <class Array>
auto At(const Array& buttons, int idx) -> decltype(&*buttons[0]) {
    // The buttons[0] in the return type is never evaluated, so an empty row is fine: every idx
    // fails this test.
    if (idx < 0 || idx >= static_cast<int>(buttons.size())) return nullptr;
    const auto& button = buttons[static_cast<std::size_t>(idx)];
    return button ? &*button : nullptr;
}

}  // namespace

OpponentAI_UICtrl::OpponentAI_UICtrl(Scheduler& scheduler, float original_clickBtnSpeed)
    : _original_clickBtnSpeed(original_clickBtnSpeed),
      _clickBtnSpeed(original_clickBtnSpeed),
      handles_(scheduler) {}

OpponentAI_UICtrl::~OpponentAI_UICtrl() {
    // The components' listeners refer to this layer, so they have to go before it does. The
    // components still listed must be alive at this point.
    SetInputEnabled(false);
}

void OpponentAI_UICtrl::SetInputEnabled(bool enabled) {
    // Without this test a repeated switch-on would subscribe the events again and double the
    // presses.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    for (OpponentAI_SimpleOptions* component : components) {
        if (component != nullptr) component->Setup_UI_Listeners(*this, enabled);
    }
}

BaseStagePanel* OpponentAI_UICtrl::CurrentPanel() const {
    return screen != nullptr ? screen->currentPanel : nullptr;
}

void OpponentAI_UICtrl::Skip(bool skip) {
    _clickBtnSpeed = skip ? kSkipClickBtnSpeed : _original_clickBtnSpeed;
}

void OpponentAI_UICtrl::ClickBtn(ui::Button& button, float sec) {
    // Speed times press units gives seconds. A speed of 1.2 and 1 unit press at 1.2 and show the
    // button down from 1.05; a speed of 0.1 presses at 0.1 and shows it from 0.05, half the delay.
    const double delay = _clickBtnSpeed * sec;
    // The button goes down a moment before the press, as under the player's finger.
    handles_.After(delay - std::min(kPressLookSeconds, delay / 2), [node = button.node().Ref()] {
        ui::UIModel* model = ui::UIModel::self();
        if (model != nullptr && node.get() != nullptr) model->Hold(*node.get());
    });
    handles_.After(delay, [this, node = button.node().Ref()] {
        auto press = [node] {
            ui::UIModel* model = ui::UIModel::self();
            // Released only if the held node is this button's, so that a press on another button
            // is not cut short.
            if (model != nullptr && model->Pressed() == node.get()) model->Release();
            // Looked up at the moment of the press, after any hold, so a button that has gone by
            // then is not submitted.
            if (auto* pressed = node.part<ui::Button>()) pressed->Submit();
        };
        if (Held()) {
            handles_.WaitUntil([this] { return !Held(); }, press);
        } else {
            press();
        }
    });
}

void OpponentAI_UICtrl::ClickBtn(ButtonClickOnce* button, float sec) {
    if (button != nullptr) ClickBtn(button->button(), sec);
}

void OpponentAI_UICtrl::SelectDirection(int dir) {
    DirectionSelectPanel* panel = DirectionSelectPanel::self();
    ui::Button* button = panel != nullptr ? At(panel->directionBtns, dir) : nullptr;
    if (button == nullptr) return;
    // Both presses are scheduled now and independently, so their order rests on the first constant
    // being the smaller. At a speed of 1 they land after 0.4 and 0.7 seconds.
    ClickBtn(*button, kPreviewDirectionPress);
    ClickBtn(*button, kConfirmDirectionPress);
}

void OpponentAI_UICtrl::ClickConfirmBtn(float sec) {
    // The panel is the one open at the decision; if another opens during the delay, the press does
    // not move over to it.
    if (BaseStagePanel* panel = CurrentPanel()) ClickBtn(panel->TurnConfirmBtn(), sec);
}

void OpponentAI_UICtrl::ClickCancelBtn(float sec) {
    if (BaseStagePanel* panel = CurrentPanel()) ClickBtn(panel->CancelBtn.get(), sec);
}

void OpponentAI_UICtrl::Decide_Upgrade(int highest_level) {
    if (UpgradeTilePanelCtrl* panel = UpgradeTilePanelCtrl::self()) {
        // Levels count from 1 and buttons from 0: level 3 presses LevelBtns[2], and level 0 gives
        // index -1, for which At returns null and nothing is pressed.
        ClickBtn(At(panel->LevelBtns, highest_level - 1), 1);
    }
}

void OpponentAI_UICtrl::Click_SelectUpgradeTilePanel_Next_Prev_Btn(int next_prev) {
    UpgradeTilePanelCtrl* panel = UpgradeTilePanelCtrl::self();
    if (panel == nullptr) return;
    // A step other than 1 or -1 presses nothing.
    if (next_prev == 1) ClickBtn(panel->NextBtn);
    if (next_prev == -1) ClickBtn(panel->PrevBtn);
}

void OpponentAI_UICtrl::Click_CoreTilePanel_UpgradeBtn() {
    if (CoreTilePanelCtrl* panel = CoreTilePanelCtrl::self()) {
        ClickBtn(panel->UpgradeBtn.get(), kCorePanelPress);
    }
}

void OpponentAI_UICtrl::Click_CoreTilePanel_AllyBtn() {
    if (CoreTilePanelCtrl* panel = CoreTilePanelCtrl::self()) {
        ClickBtn(panel->AllyBtn.get(), kCorePanelPress);
    }
}

void OpponentAI_UICtrl::Click_Form_Break_Alliance_Btn_Event() {
    Log::Info("FOrm");
    if (AllyPanelCtrl* panel = AllyPanelCtrl::self()) {
        ClickBtn(panel->FormBtn.get(), kCorePanelPress);
    }
}

void OpponentAI_UICtrl::Click_AcceptDestiny() {
    ClickConfirmBtn(kDestinyPress);
}

void OpponentAI_UICtrl::Click_RejectDestiny() {
    ClickCancelBtn(kDestinyPress);
}

void OpponentAI_UICtrl::Click_ConfirmDestinyResult() {
    ClickConfirmBtn(kDestinyPress);
}

void OpponentAI_UICtrl::Click_SupervisorPanel_DiceBtn(int idx) {
    if (SupervisorPanelCtrl* panel = SupervisorPanelCtrl::self()) {
        ClickBtn(At(panel->DiceBtns, idx), 1);
    }
}

void OpponentAI_UICtrl::Click_MonsterCrusade_Btn() {
    if (MonsterCrusadePanelCtrl* panel = MonsterCrusadePanelCtrl::self()) {
        ClickBtn(panel->CrusadeBtn.get(), 1);
    }
}

void OpponentAI_UICtrl::Click_MonsterCrusadeResult_ConfirmBtn() {
    // This presses the confirm of whichever panel is current, without checking that it is the
    // crusade's.
    ClickConfirmBtn(kCrusadeResultPress);
}

}  // namespace vb
