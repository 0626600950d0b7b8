#pragma once

#include <string>
#include <vector>

namespace vb {

// A named moment inside a clip, e.g. the frame where a panel's close animation is done.
struct ClipEvent {
    double time = 0;  // seconds from the clip's start; outside [0, length] counts as the nearer end
    std::string name{};
};

// An animation clip as far as the game's rules see it: a name, a length and its events.
// What it draws is the frontend's business.
struct Clip {
    std::string name{};
    double length = 0;  // seconds
    bool loop = false;
    std::vector<ClipEvent> events{};
};

}  // namespace vb
