/*
 * Fills a head's name text and picture, either from a character's definition or with fixed labels
 * over one shared picture.
 */
#include "game/ui/CharacterHeadCtrl.h"

#include "game/data/CharacterDefinition.h"
#include "platform/log/Log.h"

namespace vb {

// PlayerName and PlayerHeadImage are declared before node_ and so are bound first; they have to be
// looked up through the parameter, as node_ is not set yet.
CharacterHeadCtrl::CharacterHeadCtrl(ui::Node& node)
    : PlayerName(PartBelow<ui::Text>(node, "PlayerName")),
      PlayerHeadImage(PartBelow<ui::Image>(node, "PlayerHeadImage")),
      node_(node) {}

// A head without its parts still works, on parts of its own that nobody sees.
template <class P>
P& CharacterHeadCtrl::PartBelow(ui::Node& node, const char* name) {
    ui::Node* child = node.Find(name);
    if (child == nullptr) {
        Log::Errorf("Head {} has no \"{}\"", node.Path(), name);
        child = &node.CreateChild(name);
        child->SetActive(false);
    }
    return child->Add<P>();
}

void CharacterHeadCtrl::SetupHead(const CharacterDefinition& player) {
    PlayerName.text = player.Character_name();
    PlayerHeadImage.sprite = player.Head_sprite_filename();
}

void CharacterHeadCtrl::SetupHead_Self() {
    PlayerName.text = "自己";
    PlayerHeadImage.sprite = kOtherHead;
}

void CharacterHeadCtrl::SetupHead_Opponent() {
    PlayerName.text = "對手";
    PlayerHeadImage.sprite = kOtherHead;
}

}  // namespace vb
