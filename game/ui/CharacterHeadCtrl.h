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

    static constexpr const char* kOtherHead = "Sprites/Characters/Heads/Head_Other";

    void SetupHead(const CharacterDefinition& player);
    // "自己" or "對手" with the common head picture.
    void SetupHead_Self();
    void SetupHead_Opponent();
    ui::Node& node() const { return node_; }

  private:
    template <class P>
    static P& PartBelow(ui::Node& node, const char* name);

    ui::Node& node_;
};

}  // namespace vb
