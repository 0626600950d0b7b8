/*
 * Binds the images and stars of a card below one node and shows numbers by swapping digit
 * pictures. Below returns a node even when the path is absent, which is what lets the members be
 * plain references.
 */
#include "game/abilities/AbilityCardUICtrl.h"

#include "platform/log/Log.h"

namespace vb {

namespace {

// The array index is the digit itself, which ShowDigit relies on: entry 7 ends in "/7".
std::array<std::string, 10> DigitSprites() {
    std::array<std::string, 10> sprites;
    for (std::size_t d = 0; d < sprites.size(); ++d)
        sprites[d] = "Sprites/UI/Digits/" + std::to_string(d);
    return sprites;
}

}  // namespace

// A card without one of its parts still works, on a hidden stand-in.
ui::Node& AbilityCardUICtrl::Below(ui::Node& node, const std::string& path) {
    if (ui::Node* found = node.Find(path)) return *found;
    Log::Errorf("Ability card {} has no \"{}\"", node.Path(), path);
    ui::Node& standIn = node.CreateChild(path);
    standIn.SetActive(false);
    return standIn;
}

AbilityCardUICtrl::AbilityCardUICtrl(ui::Node& node)
    : RemainingCD(Below(node, "CD/Remaining").Add<ui::Image>()),
      MaxCD(Below(node, "CD/Max").Add<ui::Image>()),
      numbers(DigitSprites()),
      AbilityIcon(Below(node, "Icon").Add<ui::Image>()),
      Stars{&Below(node, "Stars/Star1"), &Below(node, "Stars/Star2"), &Below(node, "Stars/Star3")},
      CD_root(Below(node, "CD")) {}

// Level 2 turns on Stars[1] alone; stars turned on by earlier calls stay on.
void AbilityCardUICtrl::ChangeLevelStars(int level) {
    if (level < 1 || level > static_cast<int>(Stars.size())) return;
    Stars[static_cast<std::size_t>(level - 1)]->SetActive(true);
}

void AbilityCardUICtrl::ShowDigit(ui::Image& image, int value) const {
    // Tested before the cast, which would turn a negative value into a huge index.
    if (value < 0 || value > 9) return;
    image.sprite = numbers[static_cast<std::size_t>(value)];
}

}  // namespace vb
