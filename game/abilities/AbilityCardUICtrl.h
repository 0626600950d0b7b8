#pragma once

#include <array>
#include <string>

#include "platform/ui/Node.h"

namespace vb {

// The face of an ability card: icon, cool-down digits and level stars. Binds below its node
// "Icon", "CD/Remaining", "CD/Max" and "Stars/Star1" to "Stars/Star3".
class AbilityCardUICtrl {
  public:
    explicit AbilityCardUICtrl(ui::Node& node);

    ui::Image& RemainingCD;
    ui::Image& MaxCD;
    // Digit pictures 0 to 9.
    std::array<std::string, 10> numbers;
    ui::Image& AbilityIcon;
    std::array<ui::Node*, 3> Stars;
    // Where the tutorial points at the cool-down.
    ui::Node& CD_root;

    void ChangeIcon(const std::string& icon) { AbilityIcon.sprite = icon; }
    // Digits 0 to 9; other values are ignored.
    void ChangeRemainingCD(int cd) { ShowDigit(RemainingCD, cd); }
    void ChangeMaxCD(int maxCD) { ShowDigit(MaxCD, maxCD); }
    // Turns on star level-1 for levels 1 to 3; other values are ignored.
    void ChangeLevelStars(int level);

  private:
    void ShowDigit(ui::Image& image, int value) const;
    static ui::Node& Below(ui::Node& node, const std::string& path);
};

}  // namespace vb
