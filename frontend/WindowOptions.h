#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vb {

// The window program's command line.
struct WindowOptions {
    // Write a PNG of the frame shown at virtual time `after` seconds, then quit.
    std::string screenshot;
    double after = 0;
    // Each scene, once its transition is over, written as a PNG into this folder and named
    // on stdout ("scene NAME PATH"), and each tap echoed ("tap X Y"): what a test driving the
    // window with real input waits on.
    std::string trace;
    // Play a first run of the whole game and draw each state met into this folder, with the
    // layout check's problems, the list of states and a contact sheet.
    std::string catalogue;
    // Problems the catalogue may find without failing ("rule<TAB>element path" lines).
    std::string knownProblems;
    // Let the autopilot play the user's side.
    bool autoplay = false;
    // The opponent at the "困難" level, whatever the player's settings say.
    bool hardOpponent = false;
    // Run this many frames, print their CPU-time percentiles and the peak memory, quit.
    int benchFrames = 0;
    // Each frame's game time, CPU time and the share of the screen drawn again, one line a
    // frame into this file: which frames of a benchmark cost the most.
    std::string frameLog;
    // Each frame, paced at 60 a second, moves the virtual clock this many steps of 1/60 s.
    int speed = 0;
    // After each span of this many wall seconds, print the CPU time the process used a wall
    // second and the frames presented a second.
    double idleReport = 0;
    std::string dataDir;
    std::string assets;
    // A content folder in place of the assets' data folder.
    std::string content;
    // The development start-up's first scene ("Stage1", "StageSelect", ...); empty: the title.
    std::string scene;
    // The game's random seed; a person's run without one gets a fresh seed.
    std::optional<std::uint64_t> seed;
    int width = 1600;
    int height = 900;
    bool help = false;

    // Runs on virtual time, in whole steps of 1/60 s, rather than on the clock.
    bool FixedStep() const {
        return !screenshot.empty() || benchFrames > 0 || !catalogue.empty() || speed > 0;
    }
    // Fixed-step frames follow one another as fast as they can be drawn.
    bool Unpaced() const { return !screenshot.empty() || benchFrames > 0 || !catalogue.empty(); }

    // Nothing, with the reason in error, for a bad command line.
    static std::optional<WindowOptions> Parse(const std::vector<std::string>& args,
                                              std::string& error);
    static const char* Usage();
};

}  // namespace vb
