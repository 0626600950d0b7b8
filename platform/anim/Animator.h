#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/anim/AnimatorController.h"
#include "platform/clock/Scheduler.h"
#include "platform/events/Event.h"

namespace vb {

// Plays an AnimatorController on the scheduler, so clip events and clip ends arrive in a
// headless run too. Each frame, while enabled: the state's time advances, the clip events
// it passed are raised in time order, then its end (once; every lap for a looping clip),
// then at most one transition is taken. A new state starts at time 0; its events at 0
// come with its first frame. Listeners may change the animator, or destroy it.
class Animator {
  public:
    Animator(Scheduler& scheduler, AnimatorController controller, bool enabled = true);
    ~Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    void SetBool(const std::string& name, bool value) {
        bools_[name] = value;
        transitions_due_ = true;
    }
    bool GetBool(const std::string& name) const;
    // Stays set until a transition uses it.
    void SetTrigger(const std::string& name) {
        triggers_.insert(name);
        transitions_due_ = true;
    }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }

    // Starts the named state from its beginning; an unknown name is logged and ignored.
    void Play(const std::string& state);

    void SetEnabled(bool enabled);
    bool Enabled() const { return update_ != 0; }

    // Empty while no state plays.
    const std::string& CurrentState() const;
    double StateTime() const { return time_; }
    bool ClipEnded() const { return ended_; }

    Event<const std::string& /*clip*/, const std::string& /*event*/> OnClipEvent;
    Event<const std::string& /*clip*/> OnClipEnd;

  private:
    void Update(double dt);
    // False when a listener changed the state or destroyed the animator.
    bool RaiseEvents();
    // The clip's next event has come.
    bool EventDue(const Clip& clip) const;
    bool Holds(const AnimTransition& transition) const;
    void TakeTransition();
    void Enter(std::size_t state);

    Scheduler& scheduler_;
    AnimatorController controller_;
    std::unordered_map<std::string, bool> bools_;
    std::set<std::string> triggers_;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t current_ = kNone;
    double time_ = 0;
    std::size_t next_event_ = 0;
    bool ended_ = false;
    // Whether a transition may hold that did not last frame: a parameter was set, the state
    // changed or its clip ended. Nothing else changes what the transitions find.
    bool transitions_due_ = true;
    std::uint64_t entered_ = 0;  // counts state changes, to notice one made by a listener
    Scheduler::Handle update_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace vb
