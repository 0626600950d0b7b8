#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace vb {

class Scheduler;

// Shared by a started routine and every routine it awaits, so the scheduler can wake and
// cancel whichever of them is sleeping.
struct RoutineState {
    Scheduler* scheduler = nullptr;
    std::uint64_t id = 0;             // the routine's handle
    std::uint64_t wait = 0;           // the scheduler entry it sleeps on
    std::coroutine_handle<> sleeper;  // the innermost routine, the one to wake
    bool running = false;
    bool cancelled = false;
};

// A multi-step routine (C++20 coroutine) run by Scheduler::Start. Inside it:
//   co_await WaitSeconds{0.7};  co_await WaitFrames{1};  co_await WaitUntil{cond};
//   co_await OtherRoutine();    // runs the other routine to its end first
// A routine does nothing until started or awaited, and it must not throw.
class Routine {
  public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(handle_type done) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState own;  // used when this is the outermost routine
        RoutineState* state = &own;
        std::coroutine_handle<> parent;  // the routine awaiting this one, if any

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept { std::terminate(); }
    };

    // Awaiting a routine from another routine runs it with the same handle.
    struct ChildAwaiter {
        handle_type child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(handle_type parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    ChildAwaiter operator co_await() && noexcept { return {handle_}; }

    // Hands the frame over to the scheduler.
    handle_type Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(handle_type handle) : handle_(handle) {}
    handle_type handle_;
};

// Sleeps for the given virtual seconds (0 still waits for a later Tick).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type routine) const;
    void await_resume() const noexcept {}
};

// Sleeps for n Ticks; 0 or less goes on at once.
struct WaitFrames {
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::handle_type routine) const;
    void await_resume() const noexcept {}
};

// Goes on at once when cond already holds, otherwise at the first Tick where it does.
struct WaitUntil {
    std::function<bool()> cond;
    bool await_ready() const { return cond(); }
    void await_suspend(Routine::handle_type routine) const;
    void await_resume() const noexcept {}
};

}  // namespace vb
