#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/clock/Scheduler.h"

namespace vb {

// Short looks that play for a while on the virtual clock and then go: a badge planted on a
// square, a figure floating up to a status box. Each holds what it shows, when it starts and
// how long it lasts; the window asks how far each has played and draws it. Nothing is
// scheduled: an entry past its end is dropped at the next Add or Live, so a headless game
// keeps its timers as they were.
template <class T>
class Flourishes {
  public:
    struct Entry {
        T what;
        double start = 0;
        double seconds = 0;
        // 0 at the start, 1 at the end; below 0 while it waits for its start.
        double Progress(double now) const {
            if (seconds <= 0) return now < start ? -1 : 1;
            return std::min(1.0, (now - start) / seconds);
        }
    };

    explicit Flourishes(const Scheduler& clock) : clock_(clock) {}

    // Plays what for seconds, starting after delay.
    void Add(T what, double seconds, double delay = 0) {
        Prune();
        entries_.push_back({std::move(what), clock_.Now() + std::max(delay, 0.0), seconds});
    }
    // The entries still playing or waiting, in the order they were added.
    const std::vector<Entry>& Live() {
        Prune();
        return entries_;
    }
    double Now() const { return clock_.Now(); }
    void Clear() { entries_.clear(); }

  private:
    void Prune() {
        const double now = clock_.Now();
        std::erase_if(entries_, [now](const Entry& e) { return now >= e.start + e.seconds; });
    }

    const Scheduler& clock_;
    std::vector<Entry> entries_;
};

}  // namespace vb
