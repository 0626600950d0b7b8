#include "platform/clock/HandleGroup.h"

#include <algorithm>

namespace vb {

Scheduler::Handle HandleGroup::Add(Scheduler::Handle handle) {
    // Forget the finished ones now and then, so a long-lived owner does not pile them up.
    if (handles_.size() >= 16 && handles_.size() == handles_.capacity()) {
        std::erase_if(handles_, [this](auto h) { return !scheduler_->IsPending(h); });
    }
    if (handle != 0) handles_.push_back(handle);
    return handle;
}

void HandleGroup::CancelAll() {
    // Cancelling may destroy callbacks that add to this group; take the list first.
    auto handles = std::move(handles_);
    handles_.clear();
    for (auto handle : handles)
        scheduler_->Cancel(handle);
}

}  // namespace vb
