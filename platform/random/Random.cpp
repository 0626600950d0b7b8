/*
 * Draws integers and floats from one PCG32 sequence. A draw first takes a queued scripted value
 * through TakeScripted and steps the generator with Next only when the queue is empty. Replays
 * depend on the order and kind of draws, so adding or removing one shifts the results that follow
 * it.
 */
#include "platform/random/Random.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace vb {

// The increment must be odd for the full period, hence the shift and the set bit: stream 54 gives
// 109. The step before and after adding the seed is PCG's own seeding order, and changing it
// changes the sequences.
Random::Random(std::uint64_t seed, std::uint64_t stream) : inc_((stream << 1u) | 1u) {
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Random::Next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the shift at 0 when rot is 0; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((0u - rot) & 31u));
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    double scripted;
    if (TakeScripted(scripted)) {
        double top = static_cast<double>(hi) - 1;
        if (!(scripted >= lo && scripted <= top) || scripted != std::floor(scripted)) {
            Log::Errorf("Random: scripted draw {} is outside [{}, {})", scripted, lo, hi);
        }
        return static_cast<int>(std::clamp(std::floor(scripted), static_cast<double>(lo), top));
    }
    // Rejection below 2^32 mod span keeps every result equally likely.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    // 0u - span wraps to 2^32 - span. A span of 10 gives 6, so raw values 0 to 5 are drawn again
    // and the 4294967290 others split evenly.
    std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r;
    do {
        r = Next();
    } while (r < threshold);
    return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::UnitFromBits(std::uint32_t bits) {
    // 2^24 evenly spaced values from 0 to 1 inclusive; each is distinct as a float.
    constexpr double kTop = (1u << 24) - 1;
    return static_cast<float>((bits >> 8) / kTop);
}

float Random::Value() {
    double scripted;
    if (TakeScripted(scripted)) {
        if (!(scripted >= 0 && scripted <= 1)) {
            Log::Errorf("Random: scripted draw {} is outside [0, 1]", scripted);
        }
        return static_cast<float>(std::isnan(scripted) ? 0 : std::clamp(scripted, 0.0, 1.0));
    }
    return UnitFromBits(Next());
}

float Random::Range(float lo, float hi) {
    double scripted;
    if (TakeScripted(scripted)) {
        // The bounds may come in either order, but std::clamp needs them sorted.
        float low = std::min(lo, hi), high = std::max(lo, hi);
        if (!(scripted >= low && scripted <= high)) {
            Log::Errorf("Random: scripted draw {} is outside [{}, {}]", scripted, lo, hi);
        }
        return std::isnan(scripted) ? low : std::clamp(static_cast<float>(scripted), low, high);
    }
    float t = UnitFromBits(Next());
    // Exact at both ends: t 0 gives lo and t 1 gives hi.
    return lo * (1 - t) + hi * t;
}

void Random::Script(const std::vector<double>& draws) {
    script_.insert(script_.end(), draws.begin(), draws.end());
}

bool Random::TakeScripted(double& value) {
    if (script_.empty()) return false;
    value = script_.front();
    script_.pop_front();
    return true;
}

}  // namespace vb
