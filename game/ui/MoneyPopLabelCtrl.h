#pragma once

#include <array>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Node.h"

namespace vb {

// A signed money or popularity change on a panel: "−$1.5M", "＋40", hidden for 0. Binds
// the texts "Num" and "Label" below its node.
class MoneyPopLabelCtrl {
  public:
    MoneyPopLabelCtrl(ui::Node& node, bool is_money);

    bool is_money;
    ui::Text& num;
    ui::Text& label;
    // For a loss, for a gain.
    std::array<ui::Color, 2> textColor{ui::Color{0.82f, 0.18f, 0.18f, 1},
                                       ui::Color{0.16f, 0.55f, 0.24f, 1}};

    void SetNum(int value);
    ui::Node& node() const { return node_; }

    // An amount in thousands as money: 1500 gives "$1.5M", 800 gives "$800K".
    static std::string MoneyUnitForm(long long amount);
    // The signed change as the label writes it: "−$1.5M", "＋40".
    static std::string ChangeText(int value, bool is_money);

  private:
    static ui::Text& TextBelow(ui::Node& node, const char* name);

    ui::Node& node_;
};

}  // namespace vb
