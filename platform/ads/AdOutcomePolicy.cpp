/*
 * Supplies ad outcomes: a repeating policy keeps returning its first entry, a scripted one
 * advances next_ until Fail.
 */
#include "platform/ads/AdOutcomePolicy.h"

#include "platform/log/Log.h"

namespace vb {

AdOutcome AdOutcomePolicy::Next() {
    if (repeat_) return outcomes_.front();
    if (next_ < outcomes_.size()) return outcomes_[next_++];
    Log::Warning("Ads: no scripted outcome left, the ad fails");
    return AdOutcome::Fail;
}

}  // namespace vb
