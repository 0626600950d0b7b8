#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// The dragon valley's crystals and monsters, over the valley's panel: the crystal count and
// then the monster record of the status box, line by line.
class TutorialActivity_DV_EncounterSomething : public TutorialActivity_Panel {
  public:
    TutorialActivity_DV_EncounterSomething(const TutorialScreen& screen, TutorialAgent& agent);

    void OnLineIdxShown(int lineID) override;

    TutorialAgent& _TA;
    int img_crystal_icon = 0;
    int img_crystal_num = 0;

  private:
    // Highlights and pulses a and b; returns their handles.
    std::pair<int, int> Point(ui::Node* a, ui::Node* b);
};

}  // namespace vb
