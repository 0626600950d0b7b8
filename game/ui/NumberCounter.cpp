#include "game/ui/NumberCounter.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/audio/SFXPlayer.h"

namespace vb {

Routine NumberCounter::StartCount(int num) {
    counting_ = true;
    return Count(num);
}

Routine NumberCounter::Count(int num) {
    long long shown = 0;
    const long long target = std::llabs(static_cast<long long>(num));
    while (shown < target) {
        if (!_timer) {
            text.text = std::to_string(num);
            break;
        }
        if (sfx_ != nullptr) sfx_->PlayEffect("Counting");
        shown = std::min(target, shown + kStep);
        // The en dash marks a count below 1; a cut-short count shows the plain minus.
        text.text = (num < 1 ? "\u2013" : "") + std::to_string(shown);
        co_await WaitFrames{1};
    }
    counting_ = false;
}

}  // namespace vb
