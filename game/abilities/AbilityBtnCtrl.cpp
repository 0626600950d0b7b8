/*
 * Shows an ability's cool-down as the filled share of a second copy of its icon. ChangeRemainingCD
 * divides by the maximum that ChangeMaxCD stored, so the maximum has to be set first; setting it
 * does not refresh the fill.
 */
#include "game/abilities/AbilityBtnCtrl.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace vb {

namespace {

bool IsDigit(int value) {
    return value >= 0 && value <= 9;
}

}  // namespace

AbilityBtnCtrl::AbilityBtnCtrl(ui::Templates& templates, ui::Node& parent)
    : View(templates, kTemplate, &parent),
      button(Bind<ui::Button>("")),
      RemainingCD(Bind<ui::Image>("RemainingCD")),
      AbilityIcon(Bind<ui::Image>("AbilityIcon")) {}

void AbilityBtnCtrl::ChangeIcon(const std::string& icon) {
    AbilityIcon.sprite = icon;
    RemainingCD.sprite = icon;
}

void AbilityBtnCtrl::ChangeMaxCD(int maxCD) {
    if (IsDigit(maxCD)) _maxCD = maxCD;
}

void AbilityBtnCtrl::ChangeRemainingCD(int cd) {
    // With a maximum of 4 and 1 turn left, the fill is 1 - 1/4 = 0.75.
    if (!IsDigit(cd)) return;
    // A cool-down of 0 would divide by zero: such an ability is always ready.
    RemainingCD.fillAmount =
        _maxCD == 0 ? 1.0f : 1.0f - static_cast<float>(cd) / static_cast<float>(_maxCD);
}

}  // namespace vb
