#pragma once

#include <string_view>

namespace vb {

// How a shown rewarded video ended.
enum class AdShowCompletion { Finished, Skipped, Unknown };

// Hears the rewarded-ads service's notices, always delivered on the game loop.
class RewardedAdsListener {
  public:
    virtual ~RewardedAdsListener() = default;

    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(std::string_view /*message*/) {}
    virtual void OnAdLoaded(std::string_view /*placement*/) {}
    virtual void OnAdFailedToLoad(std::string_view /*placement*/, std::string_view /*message*/) {}
    virtual void OnShowStart(std::string_view /*placement*/) {}
    virtual void OnShowComplete(std::string_view /*placement*/, AdShowCompletion /*result*/) {}
    virtual void OnShowFailure(std::string_view /*placement*/, std::string_view /*message*/) {}
};

}  // namespace vb
