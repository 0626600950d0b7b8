/*
 * Limits how many pointer taps reach a button's click action by installing a counter as its
 * pointerGate.
 */
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

ButtonClickOnce::ButtonClickOnce(ui::Node& node)
    : button_(node.Add<ui::Button>()),
      keep_(node.shared_from_this()),
      _interactable(button_.interactable) {
    button_.pointerGate = [this] { return AcceptTap(); };
}

ButtonClickOnce::~ButtonClickOnce() {
    // The gate captures this, and the node may outlive this object through other owners.
    button_.pointerGate = nullptr;
}

void ButtonClickOnce::interactable(bool value) {
    _interactable = value;
    button_.interactable = value;
}

bool ButtonClickOnce::AcceptTap() {
    if (!_interactable) return false;
    // Refused taps count too: with a limit of 1, the second makes _clicked 2.
    ++_clicked;
    return _clicked <= _max_click;
}

}  // namespace vb
