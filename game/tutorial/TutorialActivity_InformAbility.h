#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

struct TutorialScreen;

// The abilities: the column of ability buttons raised with a glow, lines only.
class TutorialActivity_InformAbility : public TutorialActivity_Base {
  public:
    explicit TutorialActivity_InformAbility(const TutorialScreen& screen);

    void SetTargetImage(TutorialAgent& agent) override;
    ui::Node* GetTargetImage() override { return nullptr; }

  private:
    const TutorialScreen& screen_;
};

}  // namespace vb
