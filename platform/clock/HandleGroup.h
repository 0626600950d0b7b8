#pragma once

#include <vector>

#include "platform/clock/Scheduler.h"

namespace vb {

// The scheduler handles of one object. Cancels them all when the object goes, so no
// delayed call or routine of a destroyed object ever runs. Must not outlive its scheduler.
class HandleGroup {
  public:
    explicit HandleGroup(Scheduler& scheduler) : scheduler_(&scheduler) {}
    ~HandleGroup() { CancelAll(); }
    HandleGroup(const HandleGroup&) = delete;
    HandleGroup& operator=(const HandleGroup&) = delete;

    Scheduler& scheduler() const { return *scheduler_; }

    // Takes over a handle made elsewhere (a tween, an animator's update); returns it.
    Scheduler::Handle Add(Scheduler::Handle handle);
    void CancelAll();

    Scheduler::Handle After(double seconds, std::function<void()> fn) {
        return Add(scheduler_->After(seconds, std::move(fn)));
    }
    Scheduler::Handle NextFrame(std::function<void()> fn) {
        return Add(scheduler_->NextFrame(std::move(fn)));
    }
    Scheduler::Handle EveryFrame(std::function<void(double)> fn) {
        return Add(scheduler_->EveryFrame(std::move(fn)));
    }
    Scheduler::Handle WaitUntil(std::function<bool()> cond, std::function<void()> then) {
        return Add(scheduler_->WaitUntil(std::move(cond), std::move(then)));
    }
    Scheduler::Handle Start(Routine routine) { return Add(scheduler_->Start(std::move(routine))); }

  private:
    Scheduler* scheduler_;
    std::vector<Scheduler::Handle> handles_;
};

}  // namespace vb
