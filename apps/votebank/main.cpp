/*
 * Turns the command line into options, builds the game on one shared content object, then either
 * makes the catalogue or plays in a window until the frame loop ends. main settles the options;
 * Run does the rest in an order where later steps use what earlier ones made: content, save
 * folder, game, SDL, window, mixer, scene host, loop. One seed feeds both the game and the hard
 * opponent. A start that fails returns 1 before a scene is started.
 */
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "apps/votebank/CatalogueRun.h"
#include "apps/votebank/SceneHost.h"
#include "frontend/FrameLoop.h"
#include "frontend/GameWindow.h"
#include "frontend/SdlAudioBackend.h"
#include "frontend/SdlSystem.h"
#include "frontend/WindowOptions.h"
#include "game/app/Game.h"
#include "game/data/ContentLoader.h"
#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"

namespace {

// The game's content, with every problem printed.
std::shared_ptr<vb::GameData> LoadContent(const vb::WindowOptions& o) {
    std::string dir = o.content;
    // A content folder given outright wins; otherwise assets "out" means "out/data", and with
    // neither the loader's default is read.
    if (dir.empty())
        dir = o.assets.empty() ? vb::ContentLoader::DefaultDirectory() : o.assets + "/data";
    auto content = vb::ContentLoader::LoadDirectory(dir);
    if (!content.ok()) {
        for (const auto& e : content.errors)
            fmt::print(stderr, "{}\n", e.Text());
        return nullptr;
    }
    return content.data;
}

std::uint64_t SeedOf(const vb::WindowOptions& o) {
    // This tests whether a seed was given, not its value, so a given 0 counts.
    if (o.seed) return *o.seed;
    // Timed runs replay exactly; a person gets a new game each time.
    return o.FixedStep() ? 0 : std::random_device{}();
}

// The look-ahead's time is the machine's, never the game's virtual clock.
double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    // steady_clock counts from an arbitrary point, so only the difference of two readings means
    // anything.
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

bool MakeTraceFolder(const vb::WindowOptions& o) {
    std::error_code ec;
    // With no trace asked for, ec stays clear and the result is true; a folder that already exists
    // is no error either.
    if (!o.trace.empty()) std::filesystem::create_directories(o.trace, ec);
    if (ec) fmt::print(stderr, "votebank: cannot write into {}: {}\n", o.trace, ec.message());
    return !ec;
}

int Run(const vb::WindowOptions& o) {
    // Locals go in reverse order, so the sink, made first, outlives everything below that may log.
    vb::StreamLogSink sink(stderr, vb::LogLevel::Warning);
    auto data = LoadContent(o);
    if (!data || !MakeTraceFolder(o)) return 1;
    vb::DataFolder folder(o.dataDir);
    folder.Path(vb::GameData::_user_data_save_file);  // creates the folder
    // Set before the game is made and the save is read.
    data->_data_folder = folder.Dir();
    const std::uint64_t seed = SeedOf(o);
    vb::Game game(data, vb::Game::Config{seed, o.assets, nullptr});
    game.gameManager().ReadUserData();
    // A problem with the save is only a warning; the run goes on.
    if (!game.userData().LoadProblem().empty()) vb::Log::Warning(game.userData().LoadProblem());

    // Made before the window, and so destroyed after it.
    vb::SdlSystem sdl;
    if (!sdl.ok()) {
        fmt::print(stderr, "votebank: {}\n", sdl.error());
        return 1;
    }
    std::string error;
    auto window = vb::GameWindow::Open(o, game.resources(), error);
    if (!window) {
        fmt::print(stderr, "votebank: {}\n", error);
        return 1;
    }
    // Real sound when there is a device; the game's own silent backend otherwise.
    vb::SdlAudioBackend mixer(game.resources());
    if (mixer.ok()) {
        game.bgm().SetBackend(&mixer);
        game.sfx().SetBackend(&mixer);
    } else {
        vb::Log::Warning(mixer.error());
    }
    game.LoadPlayerSettings();
    game.SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) vb::Log::Warning(SDL_GetError());
    });
    if (!o.catalogue.empty()) {
        const int code = vb::RunCatalogue(game, *window, o);
        // The mixer is destroyed before the game, so this early way out needs the same reset as
        // the end of Run.
        game.bgm().SetBackend(nullptr);
        game.sfx().SetBackend(nullptr);
        return code;
    }
    window->SetTextScaleSource([&game] {
        return game.playerSettings().Get().large_text ? vb::UIRenderer::kLargeText : 1.0f;
    });
    vb::SceneHost host(game, game.ui(), *window, o.autoplay);
    // Must come before the first scene starts: the host looks for this content when a stage loads,
    // and without it that stage keeps the normal opponent.
    host.EnableHardOpponent(data, seed, WallSeconds, o.hardOpponent);
    host.StartFirstScene(o.scene);
    vb::FrameLoop loop(*window, game.scheduler(), game.ui(), o);
    if (!o.trace.empty()) {
        host.TraceInto(o.trace);
        loop.OnFrameDrawn([&host] { host.OnFrameDrawn(); });
    }
    if (o.autoplay) loop.StopWhen([&host] { return host.AutoplayDone(); });
    int code = loop.Run();
    // A run that autoplay could not finish exits with 1, whatever the loop returned.
    if (const std::string problem = host.AutoplayProblem(); !problem.empty()) {
        fmt::print(stderr, "votebank: autoplay: {}\n", problem);
        code = 1;
    }
    host.Quit();
    // The music player outlives this frame's mixer: it goes back to silence first.
    game.bgm().SetBackend(nullptr);
    game.sfx().SetBackend(nullptr);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options =
        vb::WindowOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        fmt::print(stderr, "votebank: {}\n{}", error, vb::WindowOptions::Usage());
        return 2;
    }
    if (options->help) {
        fmt::print("{}", vb::WindowOptions::Usage());
        return 0;
    }
    vb::WindowOptions o = *options;
    // The catalogue is of a first run: its saves start afresh beside its pictures.
    if (!o.catalogue.empty() && o.dataDir.empty()) {
        // Catalogue "out" saves into "out/save", emptied before each run; a data folder the user
        // named is never cleared here.
        o.dataDir = o.catalogue + "/save";
        std::error_code ignored;
        std::filesystem::remove_all(o.dataDir, ignored);
    }
    return Run(o);
}
