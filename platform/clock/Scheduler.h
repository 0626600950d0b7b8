#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/clock/Routine.h"

namespace vb {

// The game loop in virtual seconds. The window feeds it real frame times; tests and the
// simulator advance it as fast as they like. Nothing here sleeps or reads a clock.
//
// Order inside one Tick(dt):
//   1. the clock advances by dt and the frame count by one;
//   2. EveryFrame updates, in the order they were added;
//   3. NextFrame calls, in the order they were made;
//   4. timers due by now, by due time and then by scheduling order;
//   5. WaitUntil conditions, in the order they were made; a true one fires and is dropped.
// Anything scheduled while a Tick runs (even for "now") waits for the next Tick, so a
// callback that reschedules itself cannot spin inside one frame. A handle cancelled while
// the Tick runs is not called afterwards, even if it was due in the same frame.
class Scheduler {
  public:
    // Names one pending call, update, wait or routine. 0 is never a live handle.
    using Handle = std::uint64_t;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The newest live scheduler of this thread.
    // Defined out of line: g++ 12 with -fsanitize=undefined miscompiles the null check on an
    // inline read of a thread_local from another file.
    static Scheduler* self();

    double Now() const { return now_; }
    std::uint64_t FrameCount() const { return frame_; }

    // Calls fn once the clock has moved on by seconds (negative counts as 0), never
    // inside the Tick that is running.
    Handle After(double seconds, std::function<void()> fn);
    // Calls fn during the next Tick.
    Handle NextFrame(std::function<void()> fn);
    // Calls fn with the frame time on every Tick until cancelled, starting with the next.
    Handle EveryFrame(std::function<void(double dt)> fn);
    // Checks cond on every Tick from the next one on; calls then once, the first time it holds.
    Handle WaitUntil(std::function<bool()> cond, std::function<void()> then);
    // Runs the routine at once up to its first wait; the rest follows on later Ticks.
    Handle Start(Routine routine);

    // When the next timer falls due (a cancelled one may still count, waking a waiter too
    // early and never too late): Now() while a next-frame call waits, infinity when nothing
    // is set. Updates and conditions checked every frame are not counted.
    double NextDue() const;

    // Drops a pending entry; a routine is destroyed with everything it holds. Safe from
    // inside any callback, also for the handle that is running. Unknown handles are ignored.
    void Cancel(Handle handle);
    bool IsPending(Handle handle) const {
        return entries_.contains(handle) && !(handle == running_update_ && update_cancelled_);
    }

    // Advances one frame.
    void Tick(double dt);
    // Advances by seconds in frames of frame_dt; the last frame lands exactly on the end.
    void RunFor(double seconds, double frame_dt = 1.0 / 60);
    // Ticks until cond holds or max_seconds have passed; tells whether cond holds.
    bool RunUntil(const std::function<bool()>& cond, double max_seconds,
                  double frame_dt = 1.0 / 60);

  private:
    friend struct RoutineAccess;

    enum class Kind { Call, Update, Wait, Routine };
    struct Entry {
        Kind kind = Kind::Call;
        std::size_t slot = 0;                // EveryFrame: its place in updates_
        std::function<void()> call;          // After, NextFrame, WaitUntil
        std::function<void(double)> update;  // EveryFrame
        std::function<bool()> cond;          // WaitUntil
        std::coroutine_handle<> routine;     // Start: the outermost frame
        RoutineState* routine_state = nullptr;
    };
    // An update in the order added. The table keeps an entry at one address while it is in
    // it; taking the entry out clears the pointer, so a frame finds it without a lookup.
    struct UpdateSlot {
        Handle handle;
        Entry* entry;
    };
    struct Timer {
        double due;
        Handle handle;
        bool operator>(const Timer& o) const {
            return due != o.due ? due > o.due : handle > o.handle;
        }
    };

    Handle Add(Entry entry);
    void AdvanceTo(double now);
    void RunUpdates(double dt, Handle limit);
    void RunNextFrame(Handle limit);
    void RunTimers(Handle limit);
    void RunWaits(Handle limit);
    void Fire(Handle handle);
    void ResumeRoutine(Handle handle);
    void DestroyRoutine(Entry& entry);
    // Takes an entry out of the table, keeping count of the listed kinds.
    Entry Take(std::unordered_map<Handle, Entry>::iterator it);
    // Drops the handles of gone entries from a list, when it holds more than live ones.
    void Compact(std::vector<Handle>& list, std::size_t live) const;
    void CompactUpdates();

    double now_ = 0;
    std::uint64_t frame_ = 0;
    Handle next_handle_ = 1;
    bool ticking_ = false;
    std::unordered_map<Handle, Entry> entries_;
    std::vector<UpdateSlot> updates_;
    std::vector<Handle> next_frame_;
    std::vector<Handle> waits_;
    std::size_t gone_updates_ = 0;
    std::size_t live_waits_ = 0;
    // The update being called, in place; a cancel from inside it waits until it returns.
    Handle running_update_ = 0;
    bool update_cancelled_ = false;
    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers_;

    static thread_local Scheduler* self_;
};

}  // namespace vb
