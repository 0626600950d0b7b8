/*
 * Drives the game through a ScreenTour in a window, captures each state once it has settled, and
 * reports layout problems that are not on the known list. RunCatalogue advances the clock, the
 * board, the tour and the frame strips in one loop, all by a fixed step, so progress follows game
 * time and not the speed of the machine. It answers 0 only when the tour finished, the pictures
 * were written and no new problem was found.
 */
#include "apps/votebank/CatalogueRun.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "frontend/FrameLoop.h"
#include "frontend/GameWindow.h"
#include "frontend/ScreenCatalogue.h"
#include "frontend/WindowOptions.h"
#include "game/app/FrameStrips.h"
#include "game/app/Game.h"
#include "game/app/ScreenTour.h"
#include "game/app/StageScene.h"
#include "game/app/StageSessionScene.h"
#include "game/board/Tile.h"

namespace vb {

namespace {

// Far more game time than a whole run takes; only a run that stalls meets it.
constexpr double kMaxSeconds = 6 * 3600;

// The "rule<TAB>element path" lines of a list of known problems; # starts a comment.
std::set<std::string> ReadKnown(const std::string& path) {
    std::set<std::string> known;
    if (path.empty()) return known;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        // Keeps the text up to the second tab, so a note may follow the path after another tab. A
        // line without a tab is kept whole. The result has the same form as the key that Report
        // builds.
        known.insert(line.substr(0, line.find('\t', tab == std::string::npos ? tab : tab + 1)));
    }
    return known;
}

// A new problem counts once for each state that shows it, so one key seen in two states adds 2.
// Known problems stay silent, and known entries that were not found are listed without affecting
// the exit code.
int Report(const ScreenCatalogue& catalogue, const std::set<std::string>& known, bool finished) {
    int fresh = 0;
    std::set<std::string> found;
    for (const auto& entry : catalogue.entries()) {
        for (const LayoutProblem& p : entry.problems) {
            const std::string key = p.rule + '\t' + p.path;
            found.insert(key);
            if (known.contains(key)) continue;
            ++fresh;
            fmt::print("problem {} {} {}: {}\n", entry.state, p.rule, p.path, p.detail);
        }
    }
    for (const std::string& key : known)
        if (!found.contains(key)) fmt::print("mended (drop it from the known list): {}\n", key);
    fmt::print("{} states;", catalogue.entries().size());
    for (const auto& [rule, count] : catalogue.CountByRule())
        fmt::print(" {} {}", rule, count);
    fmt::print("; {} not known\n", fresh);
    return fresh == 0 && finished ? 0 : 1;
}

// The part of the screen round a square: the square and what stands on it.
ScreenCatalogue::Cut Around(const Tile& square, GameWindow& window) {
    const Letterbox& lb = window.letterbox();
    const Vector2 c = lb.ToPixels(window.board().view().ToCanvas(square.LocalPosition()));
    // With squares of 50 and a scale of 1 the cut is 120 wide and high. It starts 60 left of the
    // centre and 72 above it, leaving 48 below, because what stands on a square rises above it.
    const int side = static_cast<int>(window.board().SquareSide() * lb.scale() * 2.4f);
    return {static_cast<int>(c.x) - side / 2, static_cast<int>(c.y) - side * 3 / 5, side, side};
}

}  // namespace

int RunCatalogue(Game& game, GameWindow& window, const WindowOptions& options) {
    std::error_code ec;
    std::filesystem::create_directories(options.catalogue, ec);
    if (ec) {
        fmt::print(stderr, "votebank: cannot write into {}: {}\n", options.catalogue, ec.message());
        return 1;
    }
    ScreenCatalogue catalogue(window, game.ui(), options.catalogue);
    // The board of a stage scene is drawn while it is shown.
    Subscription loaded = game.scenes().sceneLoaded.Subscribe([&game, &window](const std::string&) {
        if (auto* stage = dynamic_cast<StageSessionScene*>(game.scenes().ActiveScene()))
            window.board().Show(&stage->stage());
    });
    // The board holds a pointer to the stage, so it has to let go before the scene is unloaded.
    Subscription unloading = game.scenes().sceneUnloading.Subscribe(
        [&window](const std::string&) { window.board().Show(nullptr); });
    ScreenTour tour(game);
    FrameStrips strips(game);
    for (FrameStrips::Strip& strip : FrameStrips::Catalogue())
        strips.Add(std::move(strip));
    tour.Start();
    Scheduler& clock = game.scheduler();
    std::string settling;
    // The game time at which the current state was first seen; the settling time is counted from
    // here.
    double since = 0;
    // Ends when the tour is done, at the time limit, or when PumpEvents answers false. In the last
    // two cases the code after the loop says where the run stopped.
    while (!tour.Done() && clock.Now() < kMaxSeconds) {
        bool input = false;
        if (!window.PumpEvents(game.ui(), input)) break;
        clock.Tick(FrameLoop::kFixedStep);
        window.board().Update(FrameLoop::kFixedStep);
        tour.Step();
        // Strips are taken before the settling test below, since they show actions in motion and
        // cannot wait for the screen to rest.
        for (const FrameStrips::Shot& shot : strips.Step()) {
            std::optional<ScreenCatalogue::Cut> cut;
            if (shot.square) {
                // The board's view as this frame draws it.
                window.Render(game.ui());
                cut = Around(*shot.square, window);
            }
            if (!catalogue.CaptureStripFrame(shot.name, shot.frame, shot.frames, shot.at, cut))
                return 1;
            if (shot.frame + 1 == shot.frames) fmt::print("strip {}\n", shot.name);
        }
        // A new state restarts the wait, so time spent in the one before does not count.
        if (tour.State() != settling) {
            settling = tour.State();
            since = clock.Now();
        }
        // A picture needs three things: the tour is waiting for one, nothing moves, and the state
        // has lasted its settling time. Until then the loop goes on ticking.
        if (!tour.Waiting() || tour.InMotion() || clock.Now() - since < tour.SettleSeconds())
            continue;
        if (!catalogue.Capture(settling)) return 1;
        fmt::print("state {}\n", settling);
        // Tells the tour that its picture exists; called only after a successful capture.
        tour.Taken();
    }
    // The loop can end with a stage still shown, so the board drops its pointer here as well.
    window.board().Show(nullptr);
    if (!tour.Done())
        fmt::print("the run stopped at {:.0f} s of game time in {}\n", clock.Now(),
                   game.scenes().ActiveSceneName());
    for (const std::string& name : strips.Missing())
        fmt::print("strip {} not taken: its action never came\n", name);
    if (!catalogue.Finish()) return 1;
    // A run that was cut short answers 1 even without new problems, since the states it did not
    // reach were not checked.
    return Report(catalogue, ReadKnown(options.knownProblems), tour.Done());
}

}  // namespace vb
