/*
 * Fills one ability card from a definition and its cool-down figures. The constructor looks up the
 * card's parts by name once and keeps references to their components, and ChangeAppearance then
 * writes to those without searching again.
 */
#include "game/events/hq/UpgradeAbilityCardCtrl.h"

#include "game/data/AbilityDefinition.h"
#include "platform/log/Log.h"

namespace vb {

// A card without one of its parts still works, on a hidden stand-in.
ui::Node& UpgradeAbilityCardCtrl::Below(ui::Node& node, const char* name) {
    if (ui::Node* found = node.Find(name)) return *found;
    Log::Errorf("Ability card {} has no \"{}\"", node.Path(), name);
    // The text and image members are references and must bind to something, so a missing part gets
    // a real node under the name that was looked for.
    ui::Node& standIn = node.CreateChild(name);
    standIn.SetActive(false);
    return standIn;
}

UpgradeAbilityCardCtrl::UpgradeAbilityCardCtrl(ui::Node& node)
    : UICtrl(node),
      _ability_name(Below(node, "Name").Add<ui::Text>()),
      _ability_description(Below(node, "Description").Add<ui::Text>()),
      Highlight(Below(node, "Highlight").Add<ui::Image>()),
      cardBtn(node.Add<ui::Button>()) {}

void UpgradeAbilityCardCtrl::ChangeAppearance(const AbilityDefinition& definition, int level,
                                              int maxCD, int remainingCD) {
    UICtrl.ChangeIcon(definition.Icon());
    UICtrl.ChangeMaxCD(maxCD);
    UICtrl.ChangeRemainingCD(remainingCD);
    for (int star = 1; star <= level; ++star)
        UICtrl.ChangeLevelStars(star);
    _ability_name.text = definition.Ability_name();
    _ability_description.text = definition.Description();
}

}  // namespace vb
