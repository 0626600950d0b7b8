#pragma once

#include <string>

#include "platform/ui/View.h"

namespace vb {

// One of the user's ability buttons: the icon, and a bright copy of it filled by readiness.
class AbilityBtnCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageUI/AbilityBtn";

    AbilityBtnCtrl(ui::Templates& templates, ui::Node& parent);

    ui::Button& button;
    ui::Image& RemainingCD;
    ui::Image& AbilityIcon;

    void ChangeIcon(const std::string& icon);
    // Cool-downs 0 to 9 only: a longer one cannot be shown.
    void ChangeMaxCD(int maxCD);
    // For 0 to 9 the fill grows as the ability cools down; a ready one is full.
    void ChangeRemainingCD(int cd);
    int MaxCD() const { return _maxCD; }

  private:
    int _maxCD = 1;
};

}  // namespace vb
