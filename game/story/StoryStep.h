#pragma once

#include <string>
#include <vector>

namespace vb {

enum class StoryStepKind { Transition, Crossfade, Music, Rename, Background, Dialogue, Skipped };

// One script line as a dialogue plays it: what kind of line it was, its columns, and for a
// skipped line, or a part of a line that did not play, the problem (also logged).
struct StoryStep {
    int line = 0;  // from 1, as an editor counts
    StoryStepKind kind = StoryStepKind::Skipped;
    std::vector<std::string> columns;
    std::string problem;
};

}  // namespace vb
