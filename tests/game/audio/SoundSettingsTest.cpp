// The player's volumes: applied to the players at once, kept with the other settings.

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

// Each test gets a fresh fixture, so the memory file system starts without saved settings. The
// settings object refers to the player settings and both players and must be declared after them.
// The clips hold 64000 bytes, 4 s at 16000 bytes a second, so they outlast the short runs here.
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
    PlayerSettings player{fs, "save"};
    SoundSettings settings{player, bgm, sfx};
    LogCapture log;
};

TEST_F(SoundSettingsTest, AChangeIsHeardAtOnceOnWhatPlaysAndKeptForTheNextRun) {
    bgm.PlayBGM("Title", true);
    sfx.PlayEffect("Long");
    // With every setting full, only the music player's own halving remains.
    ASSERT_FLOAT_EQ(MusicHeard(), 0.5f);

    // Master 5 is half and music goes from 10 to 8, so the music is heard at 0.5 * 0.5 * 0.8 =
    // 0.2. The effects stay full and are not halved by their player, so they are heard at 0.5.
    EXPECT_TRUE(settings.Set(SoundSettings::MASTER, 5));
    EXPECT_TRUE(settings.Step(SoundSettings::MUSIC, -2));
    EXPECT_FLOAT_EQ(MusicHeard(), 0.5f * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(backend.Volume(sfx.effects()[0].source), 0.5f);
    // Fades keep the player's volume over them.
    bgm.FadeOut(0.3);
    // Stops half way through the fade, where the fading volume is still multiplied by the
    // settings, 0.5 * 0.8 = 0.4.
    scheduler.RunFor(0.15, 0.05);
    EXPECT_NEAR(MusicHeard(), bgm.GetVolume() * 0.5f * 0.4f, 1e-6);

    // A second set of objects over the same file system and folder plays the part of the next run.
    // Nothing was saved explicitly, so the changes themselves must have written the file.
    BGMPlayer next_bgm;
    SFXPlayer next_sfx{scheduler};
    PlayerSettings next_player{fs, "save"};
    SoundSettings next{next_player, next_bgm, next_sfx};
    next_player.Load();
    // Load only fills the player settings; Apply carries them to the players, here 0.5 for master
    // times 1 for effects.
    next.Apply();
    EXPECT_EQ(next.Get(SoundSettings::MASTER), 5);
    EXPECT_EQ(next.Get(SoundSettings::MUSIC), 8);
    EXPECT_EQ(next.Get(SoundSettings::EFFECTS), SoundSettings::kFull);
    EXPECT_FLOAT_EQ(next_sfx._volume, 0.5f);
}

// A step above full stays at full and a value below zero becomes 0, so the players never get a
// negative volume.
TEST_F(SoundSettingsTest, VolumesStayWithinNoneAndFull) {
    settings.Step(SoundSettings::EFFECTS, 1);
    EXPECT_EQ(settings.Get(SoundSettings::EFFECTS), SoundSettings::kFull);
    settings.Set(SoundSettings::EFFECTS, -3);
    EXPECT_EQ(settings.Get(SoundSettings::EFFECTS), 0);
    EXPECT_EQ(sfx._volume, 0.0f);
}

// A first run has no file to load, which is an ordinary case: it must leave no line in the log.
TEST_F(SoundSettingsTest, NoFileMeansFullVolumes) {
    player.Load();
    settings.Apply();
    EXPECT_EQ(settings.Get(SoundSettings::MUSIC), SoundSettings::kFull);
    EXPECT_FLOAT_EQ(sfx._volume, 1.0f);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace vb
