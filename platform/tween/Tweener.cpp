/*
 * Runs timed value changes, shakes included, as per-frame scheduler entries. Each tween goes
 * through Add, which builds one State shared by the tween map and the scheduler's callback; Step
 * then advances its clock and passes eased progress to apply. Natural endings and Kill meet in
 * Finish, which drops the tween from both places before a last value or callback runs. A shake
 * uses the same machinery with a path of random points worked out up front, so a frame only
 * interpolates.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace vb {

thread_local Tweener* Tweener::self_ = nullptr;

Tweener* Tweener::self() {
    return self_;
}

struct Tweener::State {
    std::function<void(float)> apply;  // takes the eased progress
    double duration;
    double delay;
    int loops;
    LoopType loop_type;
    Ease ease;
    std::function<void()> on_complete;
    std::function<void()> on_kill;
    Handle handle = 0;
    double elapsed = 0;
    bool ended = false;

    // Where the last play leaves the value: a yoyo with an even count is back at the start.
    float EndProgress() const { return loop_type == LoopType::Yoyo && loops % 2 == 0 ? 0 : 1; }
};

namespace {

using Point = std::array<float, 3>;

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// The turning points of a shake: 0, then swings that each head roughly the other way,
// then 0 again.
std::vector<Point> ShakePoints(Random& random, double duration, const ShakeOptions& shake,
                               bool depth) {
    // The small slack keeps a product just under a whole number from losing a swing. With vibrato
    // 10 and duration 0.5 there are 5 swings and 6 points; the minimum of 2 leaves at least one
    // point between the two zero ends.
    int swings = std::max(2, static_cast<int>(shake.vibrato * duration + 1e-9));
    std::vector<Point> points(swings + 1, Point{0, 0, 0});
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        // Builds on the previous angle, so a swing heads back across the centre, off by at most
        // randomness degrees.
        if (i > 1) angle += 180 + random.Range(-shake.randomness, shake.randomness);
        float reach = shake.strength;
        // With 5 swings the reach falls from 4/5 at the first moving point to 1/5 at the last.
        if (shake.fade_out) reach *= static_cast<float>(swings - i) / swings;
        float tilt = depth ? random.Range(-shake.randomness, shake.randomness) / 2 * kDegrees : 0;
        Point p{reach * std::cos(angle * kDegrees) * std::cos(tilt),
                reach * std::sin(angle * kDegrees) * std::cos(tilt), reach * std::sin(tilt)};
        if (shake.snapping) {
            for (float& c : p)
                c = std::round(c);
        }
        points[i] = p;
    }
    return points;
}

Point PointAt(const std::vector<Point>& points, float progress) {
    int last = static_cast<int>(points.size()) - 1;
    float at = progress * last;
    // At progress 1 the index would be the last point, which has no successor; clamping picks the
    // final segment with f = 1.
    int i = std::clamp(static_cast<int>(at), 0, last - 1);
    float f = at - i;
    Point p;
    for (int c = 0; c < 3; ++c)
        p[c] = points[i][c] * (1 - f) + points[i + 1][c] * f;
    return p;
}

}  // namespace

Tweener::Tweener(Scheduler& scheduler, std::uint64_t shake_seed)
    : scheduler_(scheduler), shake_random_(shake_seed) {
    self_ = this;
}

Tweener::~Tweener() {
    // A newer Tweener may have taken over self_, and that one stays registered.
    if (self_ == this) self_ = nullptr;
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (auto& [handle, state] : tweens)
        scheduler_.Cancel(handle);
}

Tweener::Handle Tweener::Add(std::function<void(float)> apply, double duration,
                             TweenOptions options) {
    Prune();
    auto state = std::make_shared<State>(State{
        .apply = std::move(apply),
        .duration = std::max(0.0, duration),
        .delay = std::max(0.0, options.delay),
        .loops = options.loops < 0 ? -1 : std::max(1, options.loops),
        .loop_type = options.loop_type,
        .ease = options.ease,
        .on_complete = std::move(options.on_complete),
        .on_kill = std::move(options.on_kill),
    });
    // The callback shares ownership of the state, so it does not depend on the map entry; it also
    // holds this, which is why the destructor cancels the entries.
    state->handle = scheduler_.EveryFrame([this, state](double dt) { Step(*state, dt); });
    tweens_.emplace(state->handle, state);
    return state->handle;
}

Tweener::Handle Tweener::Shake(double duration, ShakeOptions shake,
                               std::function<void(float, float)> offset, TweenOptions options) {
    auto flat = [offset = std::move(offset)](float x, float y, float) { offset(x, y); };
    return AddShake(duration, shake, false, std::move(flat), std::move(options));
}

Tweener::Handle Tweener::Shake3D(double duration, ShakeOptions shake,
                                 std::function<void(float, float, float)> offset,
                                 TweenOptions options) {
    return AddShake(duration, shake, true, std::move(offset), std::move(options));
}

Tweener::Handle Tweener::AddShake(double duration, const ShakeOptions& shake, bool depth,
                                  std::function<void(float, float, float)> offset,
                                  TweenOptions options) {
    auto points = ShakePoints(shake_random_, duration, shake, depth);
    auto apply = [points = std::move(points), offset = std::move(offset)](float progress) {
        Point p = PointAt(points, progress);
        offset(p[0], p[1], p[2]);
    };
    // Easing would bunch the evenly timed swings together.
    options.ease = Ease::Linear;
    return Add(std::move(apply), duration, std::move(options));
}

void Tweener::Step(State& state, double dt) {
    state.elapsed += dt;
    double active = state.elapsed - state.delay;
    if (active < 0) return;
    // The same slack as the scheduler's timers: summed frame times drift by a few ulps.
    bool over = state.loops > 0 && active >= state.duration * state.loops - 1e-9;
    // A zero duration ends here even with endless loops, before the division below.
    if (state.duration <= 0 || over) {
        Finish(state, KillMode::Complete);
        return;
    }
    double plays = active / state.duration;
    double whole = std::floor(plays);
    auto progress = static_cast<float>(plays - whole);
    // Odd plays of a yoyo run backwards: duration 2 and active 3.5 give plays 1.75, whole 1, and
    // progress 0.75 becomes 0.25.
    if (state.loop_type == LoopType::Yoyo && std::fmod(whole, 2.0) == 1) progress = 1 - progress;
    state.apply(ApplyEase(state.ease, progress));
}

void Tweener::Kill(Handle handle, KillMode mode) {
    auto it = tweens_.find(handle);
    if (it == tweens_.end()) return;
    auto state = it->second;  // alive through the callbacks
    Finish(*state, mode);
}

void Tweener::Finish(State& state, KillMode mode) {
    if (state.ended) return;
    // Marked, erased and cancelled before the callbacks, so killing the same handle from one of
    // them does nothing.
    state.ended = true;
    tweens_.erase(state.handle);
    scheduler_.Cancel(state.handle);
    if (mode == KillMode::Complete) state.apply(state.EndProgress());
    if (mode == KillMode::Rewind) state.apply(0);
    auto& callback = mode == KillMode::Complete ? state.on_complete : state.on_kill;
    if (callback) callback();
}

bool Tweener::IsActive(Handle handle) const {
    // A tween cancelled through the scheduler can still sit in the map, hence both checks.
    return tweens_.contains(handle) && scheduler_.IsPending(handle);
}

// Tweens cancelled straight through the scheduler leave their state here; sweep it now
// and then.
void Tweener::Prune() {
    if (tweens_.size() < prune_at_) return;
    std::erase_if(tweens_,
                  [this](const auto& entry) { return !scheduler_.IsPending(entry.first); });
    // Doubling spreads the cost of sweeps: with 100 survivors the next one waits for 200 entries.
    prune_at_ = std::max<std::size_t>(64, tweens_.size() * 2);
}

}  // namespace vb
