/*
 * Moves the clock, stopping at the recording's end, and raises the hits passed before the end
 * event.
 */
#include "platform/dice/RecordedThrowPlayer.h"

#include <algorithm>

namespace vb {

void RecordedThrowPlayer::Advance(double dt) {
    if (ended_) return;
    time_ = std::min(time_ + dt, recorded_.Duration());
    const auto& hits = recorded_.Hits();
    while (next_hit_ < hits.size() && hits[next_hit_] <= float(time_)) {
        // Counted first, so a listener calling Advance cannot repeat this hit.
        ++next_hit_;
        OnHit.Invoke();
    }
    if (time_ < recorded_.Duration()) return;
    ended_ = true;
    OnEnded.Invoke(recorded_.Face());
}

}  // namespace vb
