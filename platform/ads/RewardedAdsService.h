#pragma once

#include <string_view>

#include "platform/ads/RewardedAdsListener.h"

namespace vb {

// A rewarded-video ads service. Every answer comes later, as a notice to the listener on
// the game loop. A shown ad is used up: load the placement again for the next one.
class RewardedAdsService {
  public:
    virtual ~RewardedAdsService() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::string_view game_id, bool test_mode) = 0;
    virtual void Load(std::string_view placement) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    virtual void Show(std::string_view placement) = 0;
    // The one listener that hears the notices; null stops them. A notice goes to whoever
    // listens when it is delivered.
    virtual void SetListener(RewardedAdsListener* listener) = 0;
};

}  // namespace vb
