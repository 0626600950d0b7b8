#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"
#include "platform/ui/NodeRef.h"

namespace vb {

// Occupying a free vote bank; ends on the occupy panel's confirm or cancel. The lines about
// the square come first with the panel out of the way, so the square shows whole; the panel
// comes back for the lines about the occupy.
class TutorialActivity_Ele_Occupy : public TutorialActivity_Panel {
  public:
    explicit TutorialActivity_Ele_Occupy(const TutorialScreen& screen, TutorialAgent& agent);
    // The first line about the occupy, where the panel comes back.
    static constexpr int kPanelLine = 3;

    void SetTargetImage(TutorialAgent& agent) override;
    void OnLineIdxShown(int lineID) override;

  protected:
    void OnDetached() override;

  private:
    void ShowPanel();

    TutorialAgent& _TA;
    ui::NodeRef hidden_;
};

}  // namespace vb
