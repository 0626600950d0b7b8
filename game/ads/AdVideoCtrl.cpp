/*
 * Keeps an on-screen layer in step with the ads service by asking it every frame whether a video
 * is playing.
 */
#include "game/ads/AdVideoCtrl.h"

#include <cmath>

#include "platform/ads/LocalAdsService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vb {

AdVideoCtrl::AdVideoCtrl(Scheduler& scheduler, ui::Templates& templates, ui::UIModel& ui,
                         LocalAdsService& service)
    : View(templates, kTemplate, nullptr),
      Countdown(Bind<ui::Text>("Countdown")),
      SkipBtn(Bind<ui::Button>("SkipBtn")),
      service_(service),
      handles_(scheduler) {
    ui.AddCanvas(root().shared_from_this());
    SkipBtn.onClick.Add([this] { service_.Skip(); });
    handles_.EveryFrame([this](double) { Update(); });
    // Run at once so the layer does not wait a frame to match the service.
    Update();
}

void AdVideoCtrl::Update() {
    const bool showing = service_.IsShowing();
    root().SetActive(showing);
    // Seconds are rounded up, so 4.2 left shows as 5.
    if (showing)
        Countdown.text = std::to_string(static_cast<int>(std::ceil(service_.SecondsLeft())));
}

}  // namespace vb
