/*
 * Draws between the two results of an answer by its possibility, and draws again while the result
 * is not for this candidate. CanDraw has to pass first, because the loop in ResultDetermine has no
 * other guard against running forever.
 */
#include "game/events/destiny/DestinyResultDetermine.h"

#include "game/data/DestinyBaseEvent.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace vb {

bool DestinyResultDetermine::CanDraw(const DestinyBaseEvent& e, bool accept, float p,
                                     int player_idx) {
    // Result 0 comes up for draws up to p, result 1 above it.
    const bool drawable[2] = {p > 0, p < 1};
    // With p at 1 only result 0 counts, even if result 1 is there for the candidate.
    for (int i = 0; i < 2; ++i) {
        const DestinyResult* r = e.GetResult(accept, i);
        if (drawable[i] && r != nullptr && r->AvailableForPlayer(player_idx)) return true;
    }
    return false;
}

int DestinyResultDetermine::ResultDetermine(const DestinyBaseEvent& _selected_event, bool accept,
                                            int player_idx, Random& random) {
    const float p =
        accept ? _selected_event.Accept_possibility() : _selected_event.Reject_possibility();
    if (!CanDraw(_selected_event, accept, p, player_idx)) {
        Log::Errorf("Destiny event {0} has no result for candidate {1}",
                    _selected_event.Event_num(), player_idx);
        return -1;
    }
    for (;;) {
        const int idx = random.Value() <= p ? 0 : 1;
        const DestinyResult* r = _selected_event.GetResult(accept, idx);
        // An unusable draw is repeated rather than swapped for the other result.
        if (r == nullptr || !r->AvailableForPlayer(player_idx)) continue;
        // A result without a message is not redrawn: it ends the draw with -1.
        return r->Post_message.empty() ? -1 : idx;
    }
}

}  // namespace vb
