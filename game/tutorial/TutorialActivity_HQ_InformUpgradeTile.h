#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// Any own vote bank can be upgraded at the headquarters, over the upgrade panel.
class TutorialActivity_HQ_InformUpgradeTile : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_HQ_InformUpgradeTile(const TutorialScreen& screen);
};

}  // namespace vb
