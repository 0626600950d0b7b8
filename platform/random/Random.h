#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace vb {

// The game's one seeded generator: PCG32 (O'Neill's pcg32, XSH RR) with our own range
// reduction, so a seed replays the same game on every platform and standard library.
// Copyable: a copy continues exactly where the original would.
//
// Tests can script draws: Script({4, 4}) makes the next two draws of any kind return 4
// and 4 without stepping the generator. A scripted value outside the draw's range is
// logged as an error and clamped into it.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0, std::uint64_t stream = 54);

    // One raw generator step.
    std::uint32_t Next();

    // Uniform from lo up to but excluding hi; hi <= lo gives lo without drawing.
    int Range(int lo, int hi);
    // Uniform over [0, 1], both ends included.
    float Value();
    // Uniform between lo and hi, both included.
    float Range(float lo, float hi);

    // The value Value() makes of one raw step: 0 gives exactly 0, 0xFFFFFFFF exactly 1.
    static float UnitFromBits(std::uint32_t bits);

    // Queues exact results for the next draws, after any still queued.
    void Script(const std::vector<double>& draws);
    std::size_t ScriptedLeft() const { return script_.size(); }
    void ClearScript() { script_.clear(); }

    bool operator==(const Random&) const = default;

  private:
    bool TakeScripted(double& value);

    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
    std::deque<double> script_;
};

}  // namespace vb
