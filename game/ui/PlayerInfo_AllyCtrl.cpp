/*
 * Binds the four parts of an ally slot once, at construction, and rewrites them for each ally
 * given to ChangeContext.
 */
#include "game/ui/PlayerInfo_AllyCtrl.h"

#include "game/data/AllyBaseData.h"
#include "game/data/StageData.h"

namespace vb {

namespace {

// A missing part is made as a hidden child, so the references bound in the constructor hold and
// ChangeContext needs no checks.
template <class P>
P& PartBelow(ui::Node& node, const char* name) {
    ui::Node* child = node.Find(name);
    if (child == nullptr) {
        child = &node.CreateChild(name);
        child->SetActive(false);
    }
    return child->Add<P>();
}

}  // namespace

PlayerInfo_AllyCtrl::PlayerInfo_AllyCtrl(ui::Node& node)
    : allyName(PartBelow<ui::Text>(node, "allyName")),
      abilityInfo(PartBelow<ui::Text>(node, "abilityInfo")),
      area(PartBelow<ui::Text>(node, "area")),
      head(PartBelow<ui::Image>(node, "head")),
      node_(node) {}

void PlayerInfo_AllyCtrl::ChangeContext(const AllyBaseData& ally, const StageData& stage) {
    allyName.text = ally.character_name();
    abilityInfo.text = ally.AbilityInfo();
    const std::string* region = stage.GetRegionName(ally.LocationRegion());
    // A region without a name leaves just the suffix.
    area.text = (region ? *region : std::string()) + "選區";
    head.sprite = ally.Head_sprite_path();
}

}  // namespace vb
