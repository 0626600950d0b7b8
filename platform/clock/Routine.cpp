/*
 * Puts routines to sleep and wakes them. Each awaitable records the sleeping frame and its
 * scheduler entry in the shared RoutineState, and that entry's callback resumes the frame through
 * the scheduler. An awaited child takes over its parent's state, so one handle covers the whole
 * chain, and control passes straight back to the parent when the child ends.
 */
#include "platform/clock/Routine.h"

#include "platform/clock/Scheduler.h"

namespace vb {

// Lets the awaitables wake their routine through the scheduler.
struct RoutineAccess {
    // Captures the id and not the frame, so a wake-up that comes after the routine is gone finds
    // no entry and does nothing.
    static std::function<void()> Waker(const RoutineState& state) {
        return [scheduler = state.scheduler, id = state.id] { scheduler->ResumeRoutine(id); };
    }
};

namespace {

// Counts Ticks down for WaitFrames, one NextFrame at a time.
struct FrameCountdown {
    RoutineState* state;
    int left;
    void operator()() {
        if (--left <= 0) {
            RoutineAccess::Waker (*state)();
        } else {
            // With 3 frames, the first two Ticks leave 2 and 1 and schedule a copy; the third
            // reaches 0 and wakes. Storing the new handle lets Cancel find the live entry.
            state->wait = state->scheduler->NextFrame(*this);
        }
    }
};

}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(handle_type done) noexcept {
    auto parent = done.promise().parent;
    // Without a parent, control returns to ResumeRoutine, which then sees the frame as done.
    return parent ? parent : std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(handle_type parent) noexcept {
    child.promise().state = parent.promise().state;
    child.promise().parent = parent;
    return child;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitSeconds::await_suspend(Routine::handle_type routine) const {
    RoutineState& state = *routine.promise().state;
    state.sleeper = routine;
    state.wait = state.scheduler->After(seconds, RoutineAccess::Waker(state));
}

void WaitFrames::await_suspend(Routine::handle_type routine) const {
    RoutineState& state = *routine.promise().state;
    state.sleeper = routine;
    state.wait = state.scheduler->NextFrame(FrameCountdown{&state, frames});
}

void WaitUntil::await_suspend(Routine::handle_type routine) const {
    RoutineState& state = *routine.promise().state;
    state.sleeper = routine;
    state.wait = state.scheduler->WaitUntil(cond, RoutineAccess::Waker(state));
}

}  // namespace vb
