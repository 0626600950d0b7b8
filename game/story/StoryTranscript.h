#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vb {

class Resources;
namespace ui {
class Templates;
}

// Plays a story script or an opening briefing headless on a clock of its own, tapping on
// through every sentence, and writes down what a player would see and hear, line by line:
// backgrounds, the portraits with their faces lit or dim, the speaker and the sentence,
// music and transitions. For writers (votebank-sim story), tests and fuzzing.
class StoryTranscript {
  public:
    enum class Kind { Story, Opening };

    struct Result {
        std::vector<std::string> lines;
        bool ended = false;  // false: the dialogue was still running when time ran out
    };

    // resources give the portraits, templates the screens; log lines go to the thread's log.
    static Result Play(std::string_view text, const std::string& source, Kind kind,
                       const Resources& resources, ui::Templates& templates);
};

}  // namespace vb
