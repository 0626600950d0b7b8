#pragma once

#include <vector>

#include "game/progress/Results.h"

namespace vb {

// The results seen of one general or special destiny event: position 0 for accepting it,
// position 1 (present only when the event has reject results) for rejecting it.
struct AccRejResults {
    std::vector<Results> acc_rej_results;

    template <class V>
    void Visit(V& v) {
        v("acc_rej_results", acc_rej_results);
    }

    bool operator==(const AccRejResults&) const = default;
};

}  // namespace vb
