#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frontend/LayoutCheck.h"

namespace vb {

class GameWindow;

// Pictures of the screens a player meets, each looked over by the layout check: every
// state a PNG named after it in a folder, then the list of states, the problems found
// (problems.txt: state, rule, element path and what was measured, tab-separated) and a
// contact sheet of them all (index.png).
class ScreenCatalogue {
  public:
    struct Entry {
        std::string state;
        std::vector<LayoutProblem> problems;
    };

    ScreenCatalogue(GameWindow& window, ui::UIModel& model, std::string dir);

    // Draws the screen as it stands into DIR/<state>.png and checks it, then again with the
    // larger text as <state>-large-text.
    bool Capture(const std::string& state);
    // A part of the screen in pixels, from the top left.
    struct Cut {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Draws the screen (or the part cut of it) as the frame'th of a strip of frames; the last
    // one writes the strip, the frames side by side with their times, as DIR/<name>.png.
    bool CaptureStripFrame(const std::string& name, int frame, int frames, double at,
                           std::optional<Cut> cut = std::nullopt);
    // The strips written.
    const std::vector<std::string>& strips() const { return strips_; }
    // Writes the list of states, the problems and the contact sheet. False when one
    // cannot be written.
    bool Finish();

    const std::vector<Entry>& entries() const { return entries_; }
    // "state<TAB>rule<TAB>path" of each problem, as a list of known problems names them.
    static std::string Key(const std::string& state, const LayoutProblem& problem);
    // The problems of each rule.
    std::map<std::string, int> CountByRule() const;

  private:
    bool CaptureAs(const std::string& state);
    std::vector<LayoutProblem> CheckContrast();

    GameWindow& window_;
    ui::UIModel& model_;
    std::string dir_;
    LayoutCheck check_;
    std::vector<Entry> entries_;
    std::vector<std::string> strips_;
    std::map<std::string, std::vector<std::string>> stripTimes_;
};

}  // namespace vb
