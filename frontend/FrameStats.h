#pragma once

#include <string>
#include <vector>

namespace vb {

// Frame times of a benchmark run and what they add up to.
class FrameStats {
  public:
    void Add(double milliseconds) { samples_.push_back(milliseconds); }
    std::size_t count() const { return samples_.size(); }

    // The nearest-rank percentile (0 < p <= 100); 0 with no samples.
    double Percentile(double p) const;
    // The process's peak resident memory so far, in MiB.
    static double PeakMemoryMiB();
    // "600 frames: median 1.23 ms, 99th 4.56 ms, peak memory 78.9 MiB"
    std::string Summary(const std::string& what) const;

  private:
    std::vector<double> samples_;
};

}  // namespace vb
