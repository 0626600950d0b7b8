/*
 * Plays story scripts without a display and prints the lines a player would see. Each file is read
 * from disk or from the packaged resources, played to a transcript, and checked through the log
 * messages captured meanwhile. The exit code rests on the number of problems over all files, so
 * one bad file does not keep the others from being shown.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "apps/sim/SimCommands.h"
#include "game/story/StoryTranscript.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Templates.h"

namespace vb {

namespace {

constexpr std::string_view kUsage = "usage: votebank-sim story [--opening] FILE...\n";
constexpr std::string_view kHelp =
    "Plays each story script headless and prints what a player would see of it, line by line:\n"
    "backgrounds, the portraits with their faces lit or dim, the speaker and the sentence,\n"
    "music and transitions. FILE is a file on disk or a resource path such as\n"
    "StoryFiles/Main0_Prologue. Files in an OpeningDialogueFiles folder (or every FILE, with\n"
    "--opening) are read as opening briefings. Problems go to stderr; the exit code is 1 when\n"
    "a file cannot be read, a line is passed over or anything else is logged as a problem.\n";

// The file on disk, or else the packaged resource of that path.
std::optional<std::string> ReadScript(const std::string& file, const Resources& resources) {
    std::error_code ec;
    // With ec passed in, a path that cannot be examined gives false instead of throwing, and is
    // then tried as a resource.
    if (!std::filesystem::is_regular_file(file, ec)) return resources.LoadText(file);
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened has its fail bit set without end of file, which gives no
    // text. An empty file that opens is still a valid, empty script.
    if (!in.good() && !in.eof()) return std::nullopt;
    // Drops the three-byte UTF-8 mark, which would otherwise become part of the script's first
    // line.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

// Prints one file's transcript; answers the number of problems logged.
std::size_t Show(const std::string& file, bool opening, const Resources& resources,
                 ui::Templates& templates) {
    // Made before the script is read, so that problems in reading and in playing are both
    // captured.
    LogCapture log;
    const auto text = ReadScript(file, resources);
    fmt::print("== {} ==\n", file);
    if (text) {
        const bool is_opening = opening || file.find("OpeningDialogueFiles/") != std::string::npos;
        const auto kind =
            is_opening ? StoryTranscript::Kind::Opening : StoryTranscript::Kind::Story;
        const auto result = StoryTranscript::Play(*text, file, kind, resources, templates);
        for (const std::string& line : result.lines)
            fmt::print("{}\n", line);
        // Logged and not printed, so it is counted with the other problems below.
        if (!result.ended) Log::Errorf("{} did not end", file);
    } else {
        Log::Errorf("Cannot read story file {}", file);
    }
    // Flushed before stderr is written, so a file's transcript comes ahead of its problems when
    // both streams go to one place.
    std::fflush(stdout);
    std::size_t problems = 0;
    for (const LogLine& line : log.lines()) {
        // Info lines are no problem and do not affect the exit code.
        if (line.level == LogLevel::Info) continue;
        fmt::print(stderr, "{}: {}\n", line.level == LogLevel::Error ? "error" : "warning",
                   line.text);
        ++problems;
    }
    return problems;
}

}  // namespace

int RunStory(const SimArgs& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        fmt::print("{}{}", kUsage, kHelp);
        return 0;
    }
    bool opening = false;
    std::vector<std::string> files;
    // All arguments are read before any file is played, so --opening also applies to files named
    // ahead of it.
    for (const std::string& arg : args) {
        if (arg == "--opening") {
            opening = true;
        } else if (arg.starts_with("-")) {
            fmt::print(stderr, "{}", kUsage);
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    // Both are made once and shared by all the files. The templates are built on the resources, so
    // the resources come first and are destroyed last.
    Resources resources;
    ui::Templates templates(resources);
    std::size_t problems = 0;
    for (const std::string& file : files)
        problems += Show(file, opening, resources, templates);
    return problems == 0 ? 0 : 1;
}

}  // namespace vb
