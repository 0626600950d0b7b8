#pragma once

#include <vector>

namespace vb {

// Which results of one destiny choice have occurred, in the event's own result order.
struct Results {
    std::vector<bool> results;

    template <class V>
    void Visit(V& v) {
        v("results", results);
    }

    bool operator==(const Results&) const = default;
};

}  // namespace vb
