#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// The route record at a district core, over the route-record panel: the record on the
// status box, the bonus ad and the black-market points, line by line. Ends on the panel's
// confirm or a watched ad.
class TutorialActivity_Core_RouteRecord : public TutorialActivity_Panel {
  public:
    TutorialActivity_Core_RouteRecord(const TutorialScreen& screen, TutorialAgent& agent);

    void SetTargetImage(TutorialAgent& agent) override;
    void OnLineIdxShown(int lineID) override;

    TutorialAgent& _TA;
    int img_record = 0;
    int img_blackmarketPT = 0;

  private:
    void PulseAd();
};

}  // namespace vb
