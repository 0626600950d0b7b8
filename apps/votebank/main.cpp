#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "apps/votebank/SceneHost.h"
#include "frontend/FrameLoop.h"
#include "frontend/GameWindow.h"
#include "frontend/SdlAudioBackend.h"
#include "frontend/SdlSystem.h"
#include "frontend/WindowOptions.h"
#include "game/app/Game.h"
#include "game/data/ContentLoader.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/ui/Templates.h"
#include "platform/ui/UIModel.h"

namespace {

// The game's content, with every problem printed.
std::shared_ptr<vb::GameData> LoadContent(const vb::WindowOptions& o) {
    std::string dir = o.content;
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
    if (o.seed) return *o.seed;
    // Timed runs replay exactly; a person gets a new game each time.
    return o.FixedStep() ? 0 : std::random_device{}();
}

int Run(const vb::WindowOptions& o) {
    vb::StreamLogSink sink(stderr, vb::LogLevel::Warning);
    auto data = LoadContent(o);
    if (!data) return 1;
    vb::DataFolder folder(o.dataDir);
    folder.Path(vb::GameData::_user_data_save_file);  // creates the folder
    data->_data_folder = folder.Dir();
    vb::Game game(data, vb::Game::Config{SeedOf(o), o.assets, nullptr});
    game.userData().ReadData(data->User_data_save_file());
    if (!game.userData().LoadProblem().empty()) vb::Log::Warning(game.userData().LoadProblem());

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
    // The music and effect players play through this once they take a backend.
    auto mixer = std::make_unique<vb::SdlAudioBackend>(game.resources());
    std::unique_ptr<vb::AudioBackend> audio;
    if (mixer->ok()) {
        audio = std::move(mixer);
    } else {
        vb::Log::Warning(mixer->error());
        audio = std::make_unique<vb::SilentAudioBackend>(game.scheduler(), game.resources());
    }
    vb::ui::UIModel model;
    vb::ui::Templates templates(game.resources());
    vb::SceneHost host(game, model, *window, o.autoplay);
    host.StartFirstScene();
    const int code = vb::FrameLoop(*window, game.scheduler(), model, o).Run();
    host.Quit();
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
    return Run(*options);
}
