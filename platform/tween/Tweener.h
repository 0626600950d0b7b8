#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/clock/Scheduler.h"
#include "platform/random/Random.h"
#include "platform/tween/Ease.h"

namespace vb {

enum class LoopType { Restart, Yoyo };

// How Kill leaves the value: where it is, at the end (and completed), or back at the start.
enum class KillMode { Stay, Complete, Rewind };

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;  // plays in all; -1 plays on until killed
    LoopType loop_type = LoopType::Restart;
    // Exactly one of the two runs per tween: on_complete when it reaches its end (also by
    // Kill with Complete), on_kill when it is killed before that.
    std::function<void()> on_complete{};
    std::function<void()> on_kill{};
};

struct ShakeOptions {
    float strength = 1;
    int vibrato = 10;       // direction changes per second
    float randomness = 90;  // degrees a new direction may stray from the opposite one
    bool snapping = false;  // whole-number offsets
    bool fade_out = true;   // the swing shrinks towards the end
};

// Tweens driven by the scheduler: each is one EveryFrame entry, so its handle is also a
// scheduler handle (Scheduler::Cancel or a HandleGroup drops it silently, no callbacks).
// The first value is set on the Tick after the tween is made. Kill is safe from any
// callback, the tween's own included. Must not outlive its scheduler.
class Tweener {
  public:
    using Handle = Scheduler::Handle;

    explicit Tweener(Scheduler& scheduler, std::uint64_t shake_seed = 1);
    ~Tweener();  // drops its running tweens without callbacks
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Defined out of line: g++ 12 with -fsanitize=undefined miscompiles the null check on an
    // inline read of a thread_local from another file.
    static Tweener* self();

    // Moves a value from `from` to `to` (a float, a position, a scale); T needs T + T and
    // T * float.
    template <class T>
    Handle To(T from, T to, double duration, std::function<void(T)> set,
              TweenOptions options = {}) {
        auto apply = [from, to, set = std::move(set)](float p) { set(from * (1 - p) + to * p); };
        return Add(std::move(apply), duration, std::move(options));
    }
    // The same for a plain value, starting from what it holds now.
    template <class T>
    Handle To(T* target, T to, double duration, TweenOptions options = {}) {
        return To<T>(
            *target, to, duration, [target](T v) { *target = v; }, std::move(options));
    }
    // Shakes around 0: offset gets the displacement to add to the resting position; it is
    // 0 again at the end. The ease option is ignored.
    Handle Shake(double duration, ShakeOptions shake, std::function<void(float x, float y)> offset,
                 TweenOptions options = {});
    Handle Shake3D(double duration, ShakeOptions shake,
                   std::function<void(float x, float y, float z)> offset,
                   TweenOptions options = {});

    void Kill(Handle handle, KillMode mode = KillMode::Stay);
    bool IsActive(Handle handle) const;

  private:
    struct State;

    Handle Add(std::function<void(float)> apply, double duration, TweenOptions options);
    Handle AddShake(double duration, const ShakeOptions& shake, bool depth,
                    std::function<void(float, float, float)> offset, TweenOptions options);
    void Step(State& state, double dt);
    void Finish(State& state, KillMode mode);
    void Prune();

    Scheduler& scheduler_;
    Random shake_random_;
    std::unordered_map<Handle, std::shared_ptr<State>> tweens_;
    std::size_t prune_at_ = 64;

    static thread_local Tweener* self_;
};

}  // namespace vb
