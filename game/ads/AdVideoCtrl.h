#pragma once

#include "platform/clock/HandleGroup.h"
#include "platform/ui/UIModel.h"
#include "platform/ui/View.h"

namespace vb {

class LocalAdsService;

// The local service's video on screen: shown while an ad plays, with its seconds left, and a
// skip button that ends the ad as skipped.
class AdVideoCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "Common/AdVideo";

    // The screen becomes a layer of ui; the service must outlive the control.
    AdVideoCtrl(Scheduler& scheduler, ui::Templates& templates, ui::UIModel& ui,
                LocalAdsService& service);

    ui::Text& Countdown;
    ui::Button& SkipBtn;

    void Update();

  private:
    LocalAdsService& service_;
    HandleGroup handles_;
};

}  // namespace vb
