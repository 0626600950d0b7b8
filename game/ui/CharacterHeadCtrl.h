#pragma once

#include "platform/ui/Node.h"

namespace vb {

struct CharacterDefinition;

// A character's head picture with its name. Binds the text "PlayerName" and the image
// "PlayerHeadImage" below its node.
class CharacterHeadCtrl {
  public:
    explicit CharacterHeadCtrl(ui::Node& node);

    ui::Text& PlayerName;
    ui::Image& PlayerHeadImage;

    void SetupHead(const CharacterDefinition& player);
    ui::Node& node() const { return node_; }

  private:
    template <class P>
    static P& PartBelow(ui::Node& node, const char* name);

    ui::Node& node_;
};

}  // namespace vb
