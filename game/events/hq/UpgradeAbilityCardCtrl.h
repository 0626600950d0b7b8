#pragma once

#include "game/abilities/AbilityCardUICtrl.h"
#include "platform/ui/Node.h"

namespace vb {

struct AbilityDefinition;

// One card of the ability upgrade panel: the ability's face, name and description, a
// highlight while chosen, and the button that chooses it.
class UpgradeAbilityCardCtrl {
  public:
    explicit UpgradeAbilityCardCtrl(ui::Node& node);

    AbilityCardUICtrl UICtrl;
    ui::Text& _ability_name;
    ui::Text& _ability_description;
    ui::Image& Highlight;
    ui::Button& cardBtn;

    // Stars 1 to level, so a level above 3 shows three.
    void ChangeAppearance(const AbilityDefinition& definition, int level, int maxCD,
                          int remainingCD);
    void SetHighlight(bool on) { Highlight.node().SetActive(on); }

  private:
    static ui::Node& Below(ui::Node& node, const char* name);
};

}  // namespace vb
