/*
 * Collects frame times and reduces them to a one-line report. Percentile sorts a copy, so the
 * samples keep their order of arrival and Summary pays for two sorts.
 */
#include "frontend/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace vb {

double FrameStats::Percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    const double rank =
        std::ceil(std::clamp(p, 0.0, 100.0) / 100 * static_cast<double>(sorted.size()));
    // Ranks count from 1: of 10 samples the 99th percentile has rank ceil(9.9) = 10, index 9, and
    // p = 0 is lifted to rank 1, the smallest.
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

double FrameStats::PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

std::string FrameStats::Summary(const std::string& what) const {
    return fmt::format("{} {} frames: median {:.2f} ms, 99th {:.2f} ms, peak memory {:.1f} MiB",
                       what, count(), Percentile(50), Percentile(99), PeakMemoryMiB());
}

}  // namespace vb
