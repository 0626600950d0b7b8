#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "game/ui/DirectionSelectPanel.h"
#include "game/ui/panels/BaseStagePanel.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/Inspect.h"
#include "tests/game/stage/StageFixture.h"
#include "tests/platform/audio/SoundFiles.h"

namespace vb::test {

// A stage panel with a confirm and a cancel button and the panel clips.
struct ConfirmPanel : BaseStagePanel {
    explicit ConfirmPanel(const Host& host) : BaseStagePanel(host, "Common/ConfirmDialog") {}
};

// A launched stage scene whose user is played by the test: the autopilot is off.
struct StageUIFixture : ::testing::Test, StageFixture {
    StageUIFixture() {
        Launch();
        scene->userAutopilot().SetEnabled(false);
    }
    ~StageUIFixture() {
        if (audio) game->bgm().SetBackend(nullptr);
    }

    StageUIManager& UI() { return scene->stageUI(); }
    UserUICtrl& User() { return scene->userUI(); }
    // A tap where the player sees the node: whatever lies on top there takes it.
    bool Tap(const ui::Node& node) { return game->ui().Click(node.WorldTransform().Apply({0, 0})); }
    void Run(double seconds) { game->scheduler().RunFor(seconds, 0.05); }

    // Music files of the given lengths, played silently on the virtual clock.
    void AttachMusic(std::initializer_list<std::pair<const char*, double>> clips) {
        for (auto [name, seconds] : clips) {
            auto file = std::filesystem::path(folder.Dir()) / "audio" / "Audios" / "BGM" /
                        (std::string(name) + ".wav");
            std::filesystem::create_directories(file.parent_path());
            auto bytes = static_cast<std::uint32_t>(seconds * 8000 * 2);
            std::ofstream(file, std::ios::binary)
                << sound_files::Wav({.rate = 8000, .data_bytes = bytes});
        }
        audioResources = std::make_unique<Resources>(std::filesystem::path(folder.Dir()) / "audio");
        audio = std::make_unique<SilentAudioBackend>(game->scheduler(), *audioResources);
        game->bgm().SetBackend(audio.get());
    }

    std::unique_ptr<Resources> audioResources;
    std::unique_ptr<SilentAudioBackend> audio;
};

}  // namespace vb::test
