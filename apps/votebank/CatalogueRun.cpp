#include "apps/votebank/CatalogueRun.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <fmt/format.h>

#include "frontend/FrameLoop.h"
#include "frontend/FrameStrip.h"
#include "frontend/GameWindow.h"
#include "frontend/ScreenCatalogue.h"
#include "frontend/WindowOptions.h"
#include "game/app/FrameStrips.h"
#include "game/app/Game.h"
#include "game/app/ScreenTour.h"
#include "game/app/StageScene.h"
#include "game/app/StageSessionScene.h"
#include "game/board/Tile.h"
#include "game/ui/SquareReactions.h"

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
        known.insert(line.substr(0, line.find('\t', tab == std::string::npos ? tab : tab + 1)));
    }
    return known;
}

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

// The first grab of the run, filmed: the square's badge turning over to its new owner, frame
// by frame, cut round the square ("strip-grab.png").
class GrabStrip {
  public:
    static constexpr int kFrames = 6;

    explicit GrabStrip(std::string path) : path_(std::move(path)) {}

    // After each tick: starts on a grab, then takes its frames as they come.
    bool Step(Game& game, GameWindow& window) {
        if (done_) return true;
        auto* stage = dynamic_cast<StageSessionScene*>(game.scenes().ActiveScene());
        if (!stage) return true;
        if (&stage->stage() != scene_) {
            // A grab half filmed when its stage went is filmed again on the next.
            scene_ = &stage->stage();
            tile_ = nullptr;
            strip_ = {};
        }
        SquareReactions& reactions = scene_->squareReactions();
        if (!tile_) Find(reactions);
        if (!tile_) return true;
        const double step = SquareReactions::kFlipSeconds / (kFrames - 1);
        if (reactions.Now() + 1e-9 < start_ + step * static_cast<double>(strip_.size()))
            return true;
        window.Render(game.ui());
        const Letterbox& lb = window.letterbox();
        const Vector2 c = lb.ToPixels(window.board().view().ToCanvas(tile_->LocalPosition()));
        const int side = static_cast<int>(window.board().SquareSide() * lb.scale() * 2.4f);
        strip_.Add(window.ReadPixels(), static_cast<int>(c.x) - side / 2,
                   static_cast<int>(c.y) - side * 3 / 5, side, side);
        if (strip_.size() < kFrames) return true;
        done_ = true;
        fmt::print("strip strip-grab\n");
        return strip_.Save(path_);
    }

  private:
    void Find(SquareReactions& reactions) {
        for (const SquareReactions::Entry& e : reactions.Live()) {
            if (e.what.kind != SquareReactions::Kind::Flip) continue;
            // A skipped turn's flip is over before it can be filmed.
            if (e.seconds < SquareReactions::kFlipSeconds) continue;
            tile_ = e.what.tile;
            start_ = e.start;
            return;
        }
    }

    std::string path_;
    FrameStrip strip_;
    StageScene* scene_ = nullptr;
    const Tile* tile_ = nullptr;
    double start_ = 0;
    bool done_ = false;
};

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
    Subscription unloading = game.scenes().sceneUnloading.Subscribe(
        [&window](const std::string&) { window.board().Show(nullptr); });
    ScreenTour tour(game);
    FrameStrips strips(game);
    for (FrameStrips::Strip& strip : FrameStrips::Motion())
        strips.Add(std::move(strip));
    GrabStrip grab(options.catalogue + "/strip-grab.png");
    tour.Start();
    Scheduler& clock = game.scheduler();
    std::string settling;
    double since = 0;
    while (!tour.Done() && clock.Now() < kMaxSeconds) {
        bool input = false;
        if (!window.PumpEvents(game.ui(), input)) break;
        clock.Tick(FrameLoop::kFixedStep);
        window.board().Update(FrameLoop::kFixedStep);
        tour.Step();
        for (const FrameStrips::Shot& shot : strips.Step()) {
            if (!catalogue.CaptureStripFrame(shot.name, shot.frame, shot.frames, shot.at)) return 1;
            if (shot.frame + 1 == shot.frames) fmt::print("strip {}\n", shot.name);
        }
        if (!grab.Step(game, window)) return 1;
        if (tour.State() != settling) {
            settling = tour.State();
            since = clock.Now();
        }
        if (!tour.Waiting() || tour.InMotion() || clock.Now() - since < tour.SettleSeconds())
            continue;
        if (!catalogue.Capture(settling)) return 1;
        fmt::print("state {}\n", settling);
        tour.Taken();
    }
    window.board().Show(nullptr);
    if (!tour.Done())
        fmt::print("the run stopped at {:.0f} s of game time in {}\n", clock.Now(),
                   game.scenes().ActiveSceneName());
    for (const std::string& name : strips.Missing())
        fmt::print("strip {} not taken: its action never came\n", name);
    if (!catalogue.Finish()) return 1;
    return Report(catalogue, ReadKnown(options.knownProblems), tour.Done());
}

}  // namespace vb
