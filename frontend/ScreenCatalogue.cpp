/*
 * Renders the model's current state, saves it as a PNG and keeps the problems found in it until
 * Finish writes them out. Capture takes a state at two text sizes, and each pass renders twice:
 * once as the player sees it and once without texts for the contrast check. Strips are gathered
 * separately, one frame per call, and do not enter the list of states. Finish reads the entries
 * gathered so far, so it belongs after the last Capture.
 */
#include "frontend/ScreenCatalogue.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "frontend/ContactSheet.h"
#include "frontend/GameWindow.h"

namespace vb {

ScreenCatalogue::ScreenCatalogue(GameWindow& window, ui::UIModel& model, std::string dir)
    : window_(window),
      model_(model),
      dir_(std::move(dir)),
      check_(window.uiRenderer(), window.sprites(), window.letterbox()) {}

bool ScreenCatalogue::Capture(const std::string& state) {
    UIRenderer& texts = window_.uiRenderer();
    // The current text scale is put back at the end even when a capture fails; a failed first pass
    // skips the larger one.
    const float scale = texts.TextScale();
    texts.SetTextScale(1);
    bool ok = CaptureAs(state);
    texts.SetTextScale(UIRenderer::kLargeText);
    ok = ok && CaptureAs(state + "-large-text");
    texts.SetTextScale(scale);
    return ok;
}

bool ScreenCatalogue::CaptureAs(const std::string& state) {
    window_.Render(model_);
    const FramePixels shot = window_.ReadPixels();
    // A state whose picture could not be saved gets no entry, so Finish lists only states that
    // have a PNG.
    if (shot.argb.empty() || !shot.SavePng(fmt::format("{}/{}.png", dir_, state))) return false;
    Entry entry{state, check_.CheckModel(model_)};
    for (LayoutProblem& p : CheckContrast())
        entry.problems.push_back(std::move(p));
    entries_.push_back(std::move(entry));
    return true;
}

bool ScreenCatalogue::CaptureStripFrame(const std::string& name, int frame, int frames, double at,
                                        std::optional<Cut> cut) {
    std::error_code ec;
    std::filesystem::create_directories(dir_ + "/strips", ec);
    const auto framePng = [&](int k) { return fmt::format("{}/strips/{}-{}.png", dir_, name, k); };
    window_.Render(model_);
    FramePixels shot = window_.ReadPixels();
    if (cut) shot = shot.Cut(cut->x, cut->y, cut->w, cut->h);
    if (shot.argb.empty() || !shot.SavePng(framePng(frame))) return false;
    // A strip begun again drops the times of the frames taken before.
    if (frame == 0) stripTimes_[name].clear();
    // Times are kept in call order, so frames must be taken from 0 upwards to match their
    // pictures.
    stripTimes_[name].push_back(fmt::format("{:.2f} s", at));
    if (frame + 1 < frames) return true;
    std::vector<std::string> pngs;
    for (int k = 0; k < frames; ++k)
        pngs.push_back(framePng(k));
    std::vector<std::string> times = std::move(stripTimes_[name]);
    // Gives each picture exactly one label, blank where no time was recorded.
    times.resize(pngs.size());
    strips_.push_back(name);
    // Frames 360 pixels high, as wide as their shape makes them.
    constexpr int kHigh = 360;
    // Multiplying first keeps the integer division accurate: 1920x1080 gives 360 * 1920 / 1080 =
    // 640.
    const int wide = shot.height > 0 ? kHigh * shot.width / shot.height : 640;
    return WriteContactSheet(pngs, times, fmt::format("{}/{}.png", dir_, name),
                             {.columns = frames, .thumbWidth = wide, .thumbHeight = kHigh});
}

// The same frame drawn once more with every text switched off shows what lies behind them.
std::vector<LayoutProblem> ScreenCatalogue::CheckContrast() {
    std::vector<ui::Text*> hidden;
    for (const ui::DrawItem& item : model_.DrawOrder()) {
        ui::Text* text = item.node->Get<ui::Text>();
        // Only texts that were on are remembered, so restoring them does not switch on any that
        // were off.
        if (text && text->enabled) {
            text->enabled = false;
            hidden.push_back(text);
        }
    }
    window_.Render(model_);
    const FramePixels behind = window_.ReadPixels();
    // The texts must be back on before the check, which skips disabled ones, and after the pixels
    // are read.
    for (ui::Text* text : hidden)
        text->enabled = true;
    return check_.CheckContrast(model_, behind);
}

std::string ScreenCatalogue::Key(const std::string& state, const LayoutProblem& problem) {
    return fmt::format("{}\t{}\t{}", state, problem.rule, problem.path);
}

std::map<std::string, int> ScreenCatalogue::CountByRule() const {
    std::map<std::string, int> counts;
    for (const Entry& e : entries_)
        for (const LayoutProblem& p : e.problems)
            ++counts[p.rule];
    return counts;
}

bool ScreenCatalogue::Finish() {
    std::ofstream states(dir_ + "/states.txt"), problems(dir_ + "/problems.txt");
    std::vector<std::string> pngs, names;
    for (const Entry& e : entries_) {
        states << e.state << '\n';
        for (const LayoutProblem& p : e.problems)
            problems << Key(e.state, p) << '\t' << p.detail << '\n';
        pngs.push_back(fmt::format("{}/{}.png", dir_, e.state));
        names.push_back(e.problems.empty() ? e.state
                                           : fmt::format("{} ({})", e.state, e.problems.size()));
    }
    // Closing flushes what is still buffered, so the fail tests below also catch a late write
    // error.
    states.close();
    problems.close();
    const bool written = !states.fail() && !problems.fail();
    // The sheet comes first in the expression so that it is attempted even when a list could not
    // be written.
    return WriteContactSheet(pngs, names, dir_ + "/index.png") && written;
}

}  // namespace vb
