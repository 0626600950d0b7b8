#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vb {

// What the viewer does with a shown ad, chosen in advance for headless runs and tests. A
// window uses Always(Finish) and lets the player's skip button cut the video short.
enum class AdOutcome { Finish, Skip, Fail };

class AdOutcomePolicy {
  public:
    // The same outcome for every ad.
    static AdOutcomePolicy Always(AdOutcome outcome) { return AdOutcomePolicy({outcome}, true); }
    // One outcome per ad, in order; once they are used up every further ad fails.
    static AdOutcomePolicy Scripted(std::vector<AdOutcome> outcomes) {
        return AdOutcomePolicy(std::move(outcomes), false);
    }

    // The outcome of the next ad shown.
    AdOutcome Next();

  private:
    AdOutcomePolicy(std::vector<AdOutcome> outcomes, bool repeat)
        : outcomes_(std::move(outcomes)), repeat_(repeat) {}

    std::vector<AdOutcome> outcomes_;
    bool repeat_;
    std::size_t next_ = 0;
};

}  // namespace vb
