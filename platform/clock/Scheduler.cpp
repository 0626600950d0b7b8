/*
 * Runs callbacks, per-frame updates, awaited conditions and coroutine routines on a virtual clock.
 * Each pending item is an entry in one table keyed by handle, while separate lists and a timer
 * heap decide when a handle's turn comes. Cancelling removes the table entry and leaves the handle
 * in its list or heap, to be skipped or compacted later. Tick, RunFor and RunUntil all advance
 * through AdvanceTo, which notes the next unused handle so that the passes can tell older entries
 * from those made during the frame.
 */
#include "platform/clock/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/log/Log.h"

namespace vb {

thread_local Scheduler* Scheduler::self_ = nullptr;

Scheduler* Scheduler::self() {
    return self_;
}

namespace {

// Frame times summed in doubles drift by a few ulps; a timer that is due within this
// margin fires in this frame rather than one frame late.
constexpr double kDueSlack = 1e-9;

}  // namespace

Scheduler::Scheduler() {
    self_ = this;
}

Scheduler::~Scheduler() {
    // A newer scheduler on this thread may have replaced this one, and its registration has to
    // stay.
    if (self_ == this) self_ = nullptr;
    // Callbacks and routine frames may cancel handles while they are destroyed; they find
    // nothing left to cancel.
    auto entries = std::move(entries_);
    // A moved-from map has unspecified contents, so it is emptied explicitly before any frame is
    // destroyed.
    entries_.clear();
    for (auto& [handle, entry] : entries) {
        // A coroutine handle does not own its frame; dropping the entry alone would leak it.
        if (entry.routine) entry.routine.destroy();
    }
}

Scheduler::Handle Scheduler::Add(Entry entry) {
    // Handles only grow, so lists filled by appending stay sorted by handle. The limit checks and
    // the binary search in RunNextFrame rely on that.
    Handle handle = next_handle_++;
    live_waits_ += entry.kind == Kind::Wait;
    entries_.emplace(handle, std::move(entry));
    return handle;
}

Scheduler::Entry Scheduler::Take(std::unordered_map<Handle, Entry>::iterator it) {
    Entry entry = std::move(it->second);
    entries_.erase(it);
    if (entry.kind == Kind::Update) {
        // The slot is blanked, not erased, because RunUpdates may be walking updates_ by index;
        // CompactUpdates removes it after the pass.
        updates_[entry.slot].entry = nullptr;
        ++gone_updates_;
    }
    live_waits_ -= entry.kind == Kind::Wait;
    return entry;
}

Scheduler::Handle Scheduler::After(double seconds, std::function<void()> fn) {
    if (!(seconds > 0)) seconds = 0;  // also NaN
    Entry entry;
    entry.call = std::move(fn);
    Handle handle = Add(std::move(entry));
    timers_.push({now_ + seconds, handle});
    return handle;
}

Scheduler::Handle Scheduler::NextFrame(std::function<void()> fn) {
    Entry entry;
    entry.call = std::move(fn);
    Handle handle = Add(std::move(entry));
    next_frame_.push_back(handle);
    return handle;
}

Scheduler::Handle Scheduler::EveryFrame(std::function<void(double)> fn) {
    Entry entry;
    entry.kind = Kind::Update;
    entry.update = std::move(fn);
    // Must equal the index that the push_back below fills, since Take uses it to find the slot.
    entry.slot = updates_.size();
    Handle handle = Add(std::move(entry));
    updates_.push_back({handle, &entries_.at(handle)});
    return handle;
}

Scheduler::Handle Scheduler::WaitUntil(std::function<bool()> cond, std::function<void()> then) {
    Entry entry;
    entry.kind = Kind::Wait;
    entry.call = std::move(then);
    entry.cond = std::move(cond);
    Handle handle = Add(std::move(entry));
    waits_.push_back(handle);
    return handle;
}

Scheduler::Handle Scheduler::Start(Routine routine) {
    Routine::handle_type frame = routine.Release();
    // An empty routine yields 0, which Cancel ignores.
    if (!frame) return 0;
    Entry entry;
    entry.kind = Kind::Routine;
    entry.routine = frame;
    entry.routine_state = &frame.promise().own;
    Handle handle = Add(std::move(entry));
    // Filled in before the first resume, because ResumeRoutine continues whatever sleeper names.
    // The routine may finish in that first run, so the returned handle can already be gone.
    frame.promise().own.scheduler = this;
    frame.promise().own.id = handle;
    frame.promise().own.sleeper = frame;
    ResumeRoutine(handle);
    return handle;
}

void Scheduler::Cancel(Handle handle) {
    // Destroying the entry now would destroy the function being executed, so RunUpdates finishes
    // the cancel once the call returns.
    if (handle != 0 && handle == running_update_) {
        update_cancelled_ = true;
        return;
    }
    auto it = entries_.find(handle);
    if (it == entries_.end()) return;
    if (RoutineState* state = it->second.routine_state) {
        Cancel(state->wait);
        if (state->running) {
            // Its frame is on the stack; ResumeRoutine drops it once it suspends.
            state->cancelled = true;
            return;
        }
    }
    // Taken out first: destroying the callback may cancel other handles.
    Entry entry = Take(it);
    if (entry.routine) entry.routine.destroy();
}

void Scheduler::ResumeRoutine(Handle handle) {
    auto it = entries_.find(handle);
    if (it == entries_.end()) return;
    RoutineState& state = *it->second.routine_state;
    // Copied because the resumed code may add entries, and a rehash would invalidate the iterator.
    // The state stays valid, as a cancel during the run only marks it.
    std::coroutine_handle<> frame = it->second.routine;
    // Cleared before resuming, so that a wait recorded during the run is not overwritten.
    state.wait = 0;
    state.running = true;
    state.sleeper.resume();
    state.running = false;
    // The running flag is already false here; otherwise Cancel would only mark the routine again
    // and not destroy it.
    if (frame.done() || state.cancelled) {
        Cancel(state.wait);
        Cancel(handle);
    }
}

void Scheduler::Tick(double dt) {
    if (!(dt > 0)) dt = 0;
    AdvanceTo(now_ + dt);
}

void Scheduler::AdvanceTo(double now) {
    if (ticking_) {
        Log::Error("Scheduler: Tick called from inside a Tick");
        return;
    }
    ticking_ = true;
    double dt = now - now_;
    now_ = now;
    ++frame_;
    // Entries made from here on belong to the next Tick.
    Handle limit = next_handle_;
    RunUpdates(dt, limit);
    RunNextFrame(limit);
    RunTimers(limit);
    RunWaits(limit);
    ticking_ = false;
}

void Scheduler::RunUpdates(double dt, Handle limit) {
    for (size_t i = 0; i < updates_.size() && updates_[i].handle < limit; ++i) {
        // Indexed afresh on each pass, since an update that adds another can reallocate updates_.
        Entry* entry = updates_[i].entry;
        if (entry == nullptr) continue;
        // Called where it is stored: cancelling itself only marks it, and it goes on return.
        running_update_ = updates_[i].handle;
        entry->update(dt);
        // Reset before the deferred Cancel, which would otherwise take the marking branch again
        // and leave the entry in place.
        running_update_ = 0;
        if (std::exchange(update_cancelled_, false)) Cancel(updates_[i].handle);
    }
    CompactUpdates();
}

void Scheduler::CompactUpdates() {
    if (gone_updates_ == 0) return;
    // Order is kept, but positions shift: if the middle one of slots 0, 1, 2 is gone, the last
    // moves to 1 and its entry must be told.
    std::erase_if(updates_, [](const UpdateSlot& slot) { return slot.entry == nullptr; });
    for (std::size_t i = 0; i < updates_.size(); ++i)
        updates_[i].entry->slot = i;
    gone_updates_ = 0;
}

void Scheduler::RunNextFrame(Handle limit) {
    // The list is in handle order; calls made during this Tick stay for the next one.
    auto fresh = std::lower_bound(next_frame_.begin(), next_frame_.end(), limit);
    if (fresh == next_frame_.begin()) return;
    // Copied out because a callback may append to next_frame_. With handles 4, 7, 12 and limit 10,
    // 4 and 7 run now and 12 stays.
    std::vector<Handle> due(next_frame_.begin(), fresh);
    next_frame_.erase(next_frame_.begin(), fresh);
    for (Handle handle : due)
        Fire(handle);
}

double Scheduler::NextDue() const {
    if (!next_frame_.empty()) return now_;
    return timers_.empty() ? std::numeric_limits<double>::infinity() : timers_.top().due;
}

void Scheduler::RunTimers(Handle limit) {
    // Timers made during this Tick are due at now or later, so they sort after every
    // older timer that is due now.
    while (!timers_.empty()) {
        Timer top = timers_.top();
        if (top.due > now_ + kDueSlack || top.handle >= limit) break;
        // Popped before firing, as the callback may push a timer that becomes the new top.
        timers_.pop();
        Fire(top.handle);
    }
}

void Scheduler::RunWaits(Handle limit) {
    for (size_t i = 0; i < waits_.size() && waits_[i] < limit; ++i) {
        Handle handle = waits_[i];
        auto it = entries_.find(handle);
        if (it == entries_.end()) continue;
        // Held locally during the call, so a condition that cancels its own handle does not
        // destroy itself while running. The entry is then looked up again, since it may be gone or
        // the table rehashed.
        auto cond = std::move(it->second.cond);
        bool met = cond();
        it = entries_.find(handle);
        if (it == entries_.end()) continue;
        it->second.cond = std::move(cond);
        if (met) Fire(handle);
    }
    Compact(waits_, live_waits_);
}

void Scheduler::Fire(Handle handle) {
    auto it = entries_.find(handle);
    if (it == entries_.end()) return;
    // The entry leaves the table before the call, so its handle is no longer pending inside the
    // callback, and cancelling it there does nothing.
    Entry entry = Take(it);
    entry.call();
}

void Scheduler::Compact(std::vector<Handle>& list, std::size_t live) const {
    // Equal sizes mean that no listed handle is stale, which spares the scan on most frames
    // without changes.
    if (list.size() == live) return;
    std::erase_if(list, [&](Handle handle) { return !entries_.contains(handle); });
}

void Scheduler::RunFor(double seconds, double frame_dt) {
    if (!(seconds > 0)) return;
    if (!(frame_dt > 0)) frame_dt = seconds;
    double end = now_ + seconds;
    // For 1 second in frames of 0.3, the ratio 3.33 rounds up to 4: three ticks of 0.3, then a
    // last one of about 0.1. The small subtraction keeps rounding error in an exact ratio from
    // adding a sliver of a frame.
    auto frames = static_cast<std::uint64_t>(std::max(1.0, std::ceil(seconds / frame_dt - 1e-9)));
    for (std::uint64_t i = 1; i < frames; ++i)
        Tick(frame_dt);
    AdvanceTo(end);
}

bool Scheduler::RunUntil(const std::function<bool()>& cond, double max_seconds, double frame_dt) {
    if (!(frame_dt > 0)) frame_dt = 1.0 / 60;
    double end = now_ + max_seconds;
    // Checked before the first frame and again after the last, so a condition that already holds
    // returns true without advancing the clock.
    while (!cond()) {
        if (now_ >= end - kDueSlack) return false;
        AdvanceTo(std::min(now_ + frame_dt, end));
    }
    return true;
}

}  // namespace vb
