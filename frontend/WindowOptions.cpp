/*
 * Turns the program's arguments into a WindowOptions, or into an error text with no result. Parse
 * walks the list once, left to right: flags are set on the spot, TakesValue says which other
 * options exist, and Apply converts and range-checks the argument that follows. Rules that involve
 * two options wait until the walk is over, so the order of the options does not matter to them.
 * The first bad argument ends the parse, and the half-filled options are dropped with it.
 */
#include "frontend/WindowOptions.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace vb {

namespace {

// True only when the whole text is one number of T's type: from_chars skips no leading space and
// stops at the first odd character, so "12" passes while "12a", " 12" and "" fail. A number too
// big for T fails through ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "1280x720"
bool ParseSize(const std::string& text, int& w, int& h) {
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because
    // "720x2" is not a number. A missing 'x' is tested first, since npos would make the substr
    // calls meaningless.
    const auto x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), w) &&
           ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

// Must name the same options as Apply. One listed here without a branch there would be accepted
// with any non-empty value and then ignored.
bool TakesValue(const std::string& option) {
    return option == "--screenshot" || option == "--after" || option == "--bench-frames" ||
           option == "--data-dir" || option == "--assets" || option == "--content" ||
           option == "--scene" || option == "--seed" || option == "--size" || option == "--trace" ||
           option == "--catalogue" || option == "--known-problems" || option == "--speed" ||
           option == "--idle-report" || option == "--opponent" || option == "--frame-log";
}

// Stores one option's value and returns whether it is acceptable. The plain text options have no
// return of their own and fall through to the last line; the others return from their own branch.
// A refused value may already be stored, which does no harm because Parse then gives up the whole
// result.
bool Apply(WindowOptions& o, const std::string& option, const std::string& value) {
    if (option == "--screenshot") o.screenshot = value;
    if (option == "--data-dir") o.dataDir = value;
    if (option == "--assets") o.assets = value;
    if (option == "--content") o.content = value;
    if (option == "--scene") o.scene = value;
    if (option == "--trace") o.trace = value;
    if (option == "--catalogue") o.catalogue = value;
    if (option == "--known-problems") o.knownProblems = value;
    if (option == "--frame-log") o.frameLog = value;
    if (option == "--opponent") {
        o.hardOpponent = value == "hard";
        return value == "hard" || value == "normal";
    }
    // from_chars also reads "inf" and "nan" into a double, and infinity would pass the test for 0
    // or more, hence isfinite.
    if (option == "--after")
        return ParseNumber(value, o.after) && std::isfinite(o.after) && o.after >= 0;
    if (option == "--bench-frames") {
        return ParseNumber(value, o.benchFrames) && o.benchFrames > 0 && o.benchFrames <= 1000000;
    }
    // 0 is refused because it is the field's default and means that no speed was asked for;
    // FixedStep tests speed > 0.
    if (option == "--speed") return ParseNumber(value, o.speed) && o.speed >= 1 && o.speed <= 64;
    // Needs no isfinite: "nan" fails the first comparison and "inf" the second.
    if (option == "--idle-report") {
        return ParseNumber(value, o.idleReport) && o.idleReport > 0 && o.idleReport <= 3600;
    }
    if (option == "--seed") {
        // Read into a plain integer first because o.seed is optional: a given 0 is a real seed,
        // distinct from none. The type is unsigned, so "-1" is refused.
        std::uint64_t seed = 0;
        if (!ParseNumber(value, seed)) return false;
        o.seed = seed;
        return true;
    }
    if (option == "--size") return ParseSize(value, o.width, o.height);
    // Reached by the text options alone: an empty path or name is refused.
    return !value.empty();
}

}  // namespace

std::optional<WindowOptions> WindowOptions::Parse(const std::vector<std::string>& args,
                                                  std::string& error) {
    WindowOptions o;
    // Remember that the option was typed, which the fields cannot tell: "--after 0" and "--size
    // 1600x900" leave the defaults in place.
    bool after_given = false, size_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help does not cut the parse short, so a bad argument after it still gives an error.
        if (a == "--autoplay" || a == "--help" || a == "-h") {
            (a == "--autoplay" ? o.autoplay : o.help) = true;
            continue;
        }
        if (!TakesValue(a)) {
            error = fmt::format("unknown option '{}'", a);
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = fmt::format("{} needs a value", a);
            return std::nullopt;
        }
        // Steps i past the value, so it is not read as an option itself. Whatever comes next is
        // taken, even if it starts with dashes.
        const std::string& value = args[++i];
        if (!Apply(o, a, value)) {
            error = fmt::format("{} does not take '{}'", a, value);
            return std::nullopt;
        }
        after_given = after_given || a == "--after";
        size_given = size_given || a == "--size";
    }
    // The catalogue's pictures are of the canvas itself.
    if (!o.catalogue.empty() && !size_given) {
        o.width = 1920;
        o.height = 1080;
    }
    // Tested after the loop so that "--after 2 --screenshot a.png" is as good as the other order.
    if (after_given && o.screenshot.empty()) {
        error = "--after goes with --screenshot";
        return std::nullopt;
    }
    return o;
}

// The text is a static literal, so the caller frees nothing. It is kept by hand: a new option
// needs a line here as well as in TakesValue and Apply.
const char* WindowOptions::Usage() {
    return "usage: votebank [--screenshot PATH --after SECONDS] [--autoplay] [--bench-frames N]\n"
           "                [--frame-log FILE] [--speed N] [--idle-report SECONDS] [--data-dir "
           "DIR]\n"
           "                [--assets DIR] [--content DIR] [--scene NAME] [--seed S] [--size WxH]\n"
           "                [--trace DIR] [--catalogue DIR [--known-problems FILE]]\n"
           "                [--opponent normal|hard]\n"
           "  --screenshot PATH   write a PNG of the frame shown at virtual time SECONDS and quit\n"
           "  --autoplay          the autopilot plays the user's side\n"
           "  --bench-frames N    draw N frames, print frame-time percentiles and peak memory\n"
           "  --frame-log FILE    each frame's game time, CPU ms and share of the screen redrawn\n"
           "  --speed N           run the game's clock N times faster (1 to 64), in fixed steps\n"
           "  --idle-report S     every S wall seconds, print CPU per wall second and frames "
           "shown\n"
           "  --data-dir DIR      where the save files live\n"
           "  --assets DIR        the packaged resources\n"
           "  --content DIR       game and stage files in place of the assets' data folder\n"
           "  --scene NAME        start in this scene, prepared for development (Stage0, ...)\n"
           "  --size WxH          the window's size (default 1600x900)\n"
           "  --trace DIR         write each scene shown into DIR and name it on stdout, echo "
           "taps\n"
           "  --catalogue DIR     play a first run through and draw every state met into DIR\n"
           "                      (PNGs, states.txt, problems.txt, index.png; 1920x1080)\n"
           "  --known-problems F  layout problems listed in F do not fail the catalogue\n"
           "  --opponent L        hard: the opponent at the level 困難 whatever the settings say\n";
}

}  // namespace vb
