#include "game/ui/MoneyPopLabelCtrl.h"

#include <cstdlib>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr const char* kMinus = "\u2212";
constexpr const char* kPlus = "\uFF0B";

}  // namespace

MoneyPopLabelCtrl::MoneyPopLabelCtrl(ui::Node& node, bool is_money)
    : is_money(is_money),
      num(TextBelow(node, "Num")),
      label(TextBelow(node, "Label")),
      node_(node) {}

// A label without its texts still works, on texts of its own that nobody sees.
ui::Text& MoneyPopLabelCtrl::TextBelow(ui::Node& node, const char* name) {
    ui::Node* child = node.Find(name);
    if (child == nullptr) {
        Log::Errorf("Label {} has no \"{}\"", node.Path(), name);
        child = &node.CreateChild(name);
        child->SetActive(false);
    }
    return child->Add<ui::Text>();
}

std::string MoneyPopLabelCtrl::MoneyUnitForm(long long amount) {
    if (amount >= 1000) return fmt::format("${}M", static_cast<float>(amount) / 1000.0f);
    return fmt::format("${}K", amount);
}

std::string MoneyPopLabelCtrl::ChangeText(int value, bool is_money) {
    // In 64 bits: the absolute value of INT_MIN does not fit an int.
    const long long m = std::llabs(static_cast<long long>(value));
    const std::string amount = is_money ? MoneyUnitForm(m) : std::to_string(m);
    return (value < 0 ? kMinus : kPlus) + amount;
}

void MoneyPopLabelCtrl::SetNum(int value) {
    node_.SetActive(value != 0);
    if (value == 0) return;
    num.text = ChangeText(value, is_money);
    const ui::Color& color = textColor[value < 0 ? 0 : 1];
    num.color = color;
    label.color = color;
}

}  // namespace vb
