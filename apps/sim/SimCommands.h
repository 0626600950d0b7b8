#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// The arguments after the command's name.
using SimArgs = std::vector<std::string>;

// One file per command, each answering the program's exit code.
int RunCheckContent(const SimArgs& args);
int RunPlay(const SimArgs& args);
int RunBalance(const SimArgs& args);
int RunStory(const SimArgs& args);
int RunFlow(const SimArgs& args);

struct SimCommand {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    int (*run)(const SimArgs& args);
};

// A new command is its declaration above and one line here.
inline constexpr std::array kSimCommands{
    SimCommand{"check-content", "check-content [DIR]",
               "check the content files of DIR (default: the packaged ones)", &RunCheckContent},
    SimCommand{"play", "play --stage N [...]", "play one stage headless; see play --help",
               &RunPlay},
    SimCommand{"balance", "balance --stage N --games K",
               "measure many seeded stages; see balance --help", &RunBalance},
    SimCommand{"story", "story [--opening] FILE...", "print what a player sees of story scripts",
               &RunStory},
    SimCommand{"flow", "flow [...]",
               "play the whole game from a first run with the autopilot; see flow --help",
               &RunFlow},
};

}  // namespace vb
