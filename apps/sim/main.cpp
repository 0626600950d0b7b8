/*
 * Picks a command by the first command-line word from a shared table, hands it the remaining
 * arguments and returns its exit code.
 */
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "apps/sim/SimCommands.h"

namespace {

void PrintHelp(std::FILE* out) {
    fmt::print(out, "usage: votebank-sim COMMAND [options]\n\ncommands:\n");
    for (const vb::SimCommand& command : vb::kSimCommands) {
        fmt::print(out, "  {:<24} {}\n", command.usage, command.summary);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Skipping argv[0], the program name, makes args[0] the command word.
    const vb::SimArgs args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintHelp(stderr);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintHelp(stdout);
        return 0;
    }
    for (const vb::SimCommand& command : vb::kSimCommands) {
        if (command.name == args[0]) return command.run(vb::SimArgs(args.begin() + 1, args.end()));
    }
    // Usage mistakes go to stderr with code 2, leaving stdout for requested output.
    fmt::print(stderr, "votebank-sim: unknown command '{}' (see votebank-sim --help)\n", args[0]);
    return 2;
}
