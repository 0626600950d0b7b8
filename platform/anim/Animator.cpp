/*
 * Runs a state machine of clips on a per-frame callback. Update advances the time, RaiseEvents
 * reports what was passed, and TakeTransition looks for the next state only when transitions_due_
 * says the answer may have changed. Play and transitions both end in Enter, which resets the
 * clip's progress and bumps entered_. RaiseEvents compares that counter after each listener call
 * to learn whether it must stop.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace vb {

namespace {

// Summed frame times drift by a few ulps; an end or event this close counts as reached.
constexpr double kSlack = 1e-9;

// RaiseEvents walks the events with a single index, so they must be in time order and inside the
// clip. With length 2, an event at 3 moves to 2. The stable sort keeps events of equal time in
// their given order.
void SortEvents(Clip& clip) {
    clip.length = std::max(0.0, clip.length);
    for (auto& event : clip.events)
        event.time = std::clamp(event.time, 0.0, clip.length);
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

}  // namespace

Animator::Animator(Scheduler& scheduler, AnimatorController controller, bool enabled)
    : scheduler_(scheduler), controller_(std::move(controller)) {
    for (auto& state : controller_.states)
        SortEvents(state.clip);
    if (!controller_.entry.empty()) Play(controller_.entry);
    SetEnabled(enabled);
}

Animator::~Animator() {
    scheduler_.Cancel(update_);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& state) {
    for (std::size_t i = 0; i < controller_.states.size(); ++i) {
        if (controller_.states[i].name == state) {
            Enter(i);
            return;
        }
    }
    Log::Errorf("Animator: no state \"{}\"", state);
}

// Disabling keeps the state and its time, so enabling again goes on from there. The zero handle is
// what Enabled reads as off.
void Animator::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return;
    if (enabled) {
        update_ = scheduler_.EveryFrame([this](double dt) { Update(dt); });
    } else {
        scheduler_.Cancel(update_);
        update_ = 0;
    }
}

const std::string& Animator::CurrentState() const {
    static const std::string kNoState;
    return current_ == kNone ? kNoState : controller_.states[current_].name;
}

void Animator::Update(double dt) {
    if (current_ == kNone) return;
    time_ += dt;
    // After a false result the animator may be gone, so no member is touched then.
    if (RaiseEvents() && transitions_due_) {
        // Cleared first because entering a state sets it again, which has the new state's
        // transitions checked on the next frame.
        transitions_due_ = false;
        TakeTransition();
    }
}

// The slack matters here: ten frames of 0.1 add up to 0.9999999999999999, yet an event at 1.0 is
// due.
bool Animator::EventDue(const Clip& clip) const {
    return next_event_ < clip.events.size() &&
           clip.events[next_event_].time <= std::min(time_, clip.length) + kSlack;
}

bool Animator::RaiseEvents() {
    const Clip& clip = controller_.states[current_].clip;
    // Most frames raise nothing, and then no listener can get in the way.
    if (!EventDue(clip) && (time_ < clip.length - kSlack || (ended_ && !clip.loop))) {
        if (time_ >= clip.length - kSlack) time_ = clip.length;
        return true;
    }
    // Held on the stack: tells whether a listener destroyed this animator.
    std::weak_ptr<int> alive = alive_;
    std::uint64_t entered = entered_;
    // The expiry test comes first, since entered_ cannot be read once the animator is destroyed.
    // Comparing the counter rather than current_ also catches a listener that restarts the same
    // state.
    auto interrupted = [&] { return alive.expired() || entered_ != entered; };
    while (true) {
        while (EventDue(clip)) {
            OnClipEvent.Invoke(clip.name, clip.events[next_event_++].name);
            if (interrupted()) return false;
        }
        if (time_ < clip.length - kSlack) return true;
        if (ended_ && !clip.loop) {
            time_ = clip.length;
            return true;
        }
        ended_ = true;
        transitions_due_ = true;
        OnClipEnd.Invoke(clip.name);
        if (interrupted()) return false;
        // A looping clip of length 0 would never use up its time and would spin here, so it gets
        // one end per frame instead.
        if (!clip.loop || clip.length <= 0) {
            time_ = clip.length;
            return true;
        }
        // Each pass is one lap. With length 1 and time 2.5, an event at 0.5 is raised three times,
        // the end twice, and 0.5 remains. The max covers an end reached slightly early through the
        // slack.
        time_ = std::max(0.0, time_ - clip.length);
        next_event_ = 0;
    }
}

// For a looping clip ended_ stays true after the first lap, so at_end then holds until the state
// changes. A transition with no conditions holds as soon as at_end allows.
bool Animator::Holds(const AnimTransition& transition) const {
    if (transition.at_end && !ended_) return false;
    return std::all_of(transition.when.begin(), transition.when.end(), [&](const auto& c) {
        switch (c.kind) {
            case AnimCondition::Kind::IfTrue:
                return GetBool(c.param);
            case AnimCondition::Kind::IfFalse:
                return !GetBool(c.param);
            case AnimCondition::Kind::Trigger:
                return triggers_.contains(c.param);
        }
        return false;
    });
}

void Animator::TakeTransition() {
    for (const auto* list : {&controller_.from_any, &controller_.states[current_].transitions}) {
        for (const auto& transition : *list) {
            // A from_any transition into the current state is skipped, or it would restart that
            // state whenever it held. A state's own transitions may lead back to itself.
            bool to_itself = list == &controller_.from_any && transition.to == CurrentState();
            if (to_itself || !Holds(transition)) continue;
            for (const auto& c : transition.when) {
                if (c.kind == AnimCondition::Kind::Trigger) triggers_.erase(c.param);
            }
            Play(transition.to);
            return;
        }
    }
}

void Animator::Enter(std::size_t state) {
    current_ = state;
    time_ = 0;
    next_event_ = 0;
    ended_ = false;
    transitions_due_ = true;
    ++entered_;
}

}  // namespace vb
