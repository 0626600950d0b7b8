// The player's volumes: applied to the players at once, kept in their own file.

#include "game/audio/SoundSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/audio/BGMPlayer.h"
#include "game/audio/SFXPlayer.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/files/MemoryFileSystem.h"
#include "platform/log/Log.h"
#include "tests/platform/audio/SoundFiles.h"
#include "tests/platform/files/TempFolder.h"

namespace vb {
namespace {

constexpr const char* kFile = "save/SoundSettings.json";

struct SoundSettingsTest : ::testing::Test {
    SoundSettingsTest() {
        for (const char* clip : {"Audios/BGM/Title.wav", "Audios/SFX/Long.wav"}) {
            const auto file = std::filesystem::path(folder.Dir()) / clip;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << sound_files::Wav({.data_bytes = 64000});
        }
        bgm.SetBackend(&backend);
        sfx.SetBackend(&backend);
    }
    float MusicHeard() { return backend.Volume(bgm_source); }

    test::TempFolder folder;
    Scheduler scheduler;
    Resources resources{folder.Dir()};
    SilentAudioBackend backend{scheduler, resources};
    BGMPlayer bgm;
    SFXPlayer sfx{scheduler};
    AudioBackend::SourceId bgm_source = 1;  // the music's, opened first
    MemoryFileSystem fs;
    SoundSettings settings{fs, kFile, bgm, sfx};
    LogCapture log;
};

TEST_F(SoundSettingsTest, AChangeIsHeardAtOnceOnWhatPlaysAndKeptForTheNextRun) {
    bgm.PlayBGM("Title", true);
    sfx.PlayEffect("Long");
    ASSERT_FLOAT_EQ(MusicHeard(), 0.5f);

    EXPECT_TRUE(settings.Set(SoundSettings::MASTER, 5));
    EXPECT_TRUE(settings.Step(SoundSettings::MUSIC, -2));
    EXPECT_FLOAT_EQ(MusicHeard(), 0.5f * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(backend.Volume(sfx.effects()[0].source), 0.5f);
    // Fades keep the player's volume over them.
    bgm.FadeOut(0.3);
    scheduler.RunFor(0.15, 0.05);
    EXPECT_NEAR(MusicHeard(), bgm.GetVolume() * 0.5f * 0.4f, 1e-6);

    BGMPlayer next_bgm;
    SFXPlayer next_sfx{scheduler};
    SoundSettings next{fs, kFile, next_bgm, next_sfx};
    next.Load();
    EXPECT_EQ(next.Get(SoundSettings::MASTER), 5);
    EXPECT_EQ(next.Get(SoundSettings::MUSIC), 8);
    EXPECT_EQ(next.Get(SoundSettings::EFFECTS), SoundSettings::kFull);
    EXPECT_FLOAT_EQ(next_sfx._volume, 0.5f);
}

TEST_F(SoundSettingsTest, VolumesStayWithinNoneAndFull) {
    settings.Step(SoundSettings::EFFECTS, 1);
    EXPECT_EQ(settings.Get(SoundSettings::EFFECTS), SoundSettings::kFull);
    settings.Set(SoundSettings::EFFECTS, -3);
    EXPECT_EQ(settings.Get(SoundSettings::EFFECTS), 0);
    EXPECT_EQ(sfx._volume, 0.0f);
}

TEST_F(SoundSettingsTest, ADamagedFileIsMovedAsideWithAWarningAndTheVolumesAreFull) {
    for (const char* text : {"{\"master\": 3, \"music\": 11, \"effects\": 2}", "{not json",
                             "{\"master\": 3, \"music\": 4}"}) {
        fs.WriteFile(kFile, text);
        settings.Set(SoundSettings::MASTER, 1);
        fs.WriteFile(kFile, text);
        settings.Load();
        EXPECT_EQ(settings.Get(SoundSettings::MASTER), SoundSettings::kFull) << text;
        EXPECT_FALSE(fs.Exists(kFile)) << text;
        EXPECT_EQ(fs.ReadFile(kFile + std::string(".damaged")).value_or(""), text);
        fs.Remove(kFile + std::string(".damaged"));
    }
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
}

TEST_F(SoundSettingsTest, NoFileMeansFullVolumes) {
    settings.Load();
    EXPECT_EQ(settings.Get(SoundSettings::MUSIC), SoundSettings::kFull);
    EXPECT_FLOAT_EQ(sfx._volume, 1.0f);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace vb
