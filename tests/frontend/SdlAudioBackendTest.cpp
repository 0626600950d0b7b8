/*
 * Drives the SDL audio backend with a silent WAV written to a temporary asset folder, on SDL's
 * dummy driver, so no sound device is needed. Clips and streams are loaded by asset path without
 * extension, and a handle of 0 means the load failed. Sources are opened, then played, paused and
 * stopped, with their state read straight after each call. The clip lasts two seconds so that it
 * does not run out between a call and its check.
 */
#include "frontend/SdlAudioBackend.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "tests/platform/files/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of the given length, silent.
void WriteWav(const fs::path& file, int rate, double seconds) {
    // 22050 a second for 2 seconds gives 44100 samples, or 88200 bytes of data.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t data = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes as they lie in memory, which is WAV's order on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // What follows this field besides the samples: 4 bytes of "WAVE", 24 of format chunk and 8 of
    // data header.
    u32(36 + data);
    out << "WAVEfmt ";
    // The format chunk's length, then its fields: PCM, one channel, samples a second, bytes a
    // second, bytes per sample, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(data);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(0);
}

// The dummy driver plays in real time on its own thread; nothing here waits for it.
class SdlAudioBackendTest : public testing::Test {
  protected:
    void SetUp() override {
        // Must come before the audio subsystem starts, since SDL picks its driver then.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        fs::create_directories(fs::path(assets.Dir()) / "Audios" / "SFX");
        WriteWav(fs::path(assets.Dir()) / "Audios" / "SFX" / "Beep.wav", 22050, 2.0);
        resources = std::make_unique<vb::Resources>(assets.Dir());
        backend = std::make_unique<vb::SdlAudioBackend>(*resources);
        ASSERT_TRUE(backend->ok()) << backend->error();
    }
    void TearDown() override {
        // The members outlive TearDown, so the backend is dropped by hand while SDL audio is still
        // up.
        backend.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    vb::test::TempFolder assets;
    std::unique_ptr<vb::Resources> resources;
    std::unique_ptr<vb::SdlAudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, AMissingClipIsRefusedQuietlyAndNothingPlays) {
    vb::LogCapture log;
    const auto result = backend->LoadClip("Audios/BGM/Title");
    EXPECT_EQ(result.clip, 0u);
    EXPECT_NE(result.error.find("Audios/BGM/Title"), std::string::npos);
    const auto source = backend->OpenSource();
    // The failed load's handle is played on purpose: it must leave the source silent, not fail.
    backend->Play(source, result.clip, true, 1);
    EXPECT_FALSE(backend->IsPlaying(source));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SdlAudioBackendTest, ClipsPlayPauseResumeAndStopPerSource) {
    const auto clip = backend->LoadClip("Audios/SFX/Beep");
    ASSERT_NE(clip.clip, 0u) << clip.error;
    // Loading the same path again gives the same handle.
    EXPECT_EQ(backend->LoadClip("Audios/SFX/Beep").clip, clip.clip);
    EXPECT_NEAR(backend->ClipLength(clip.clip), 2.0, 0.01);
    const auto music = backend->OpenSource(), effect = backend->OpenSource();
    backend->Play(music, clip.clip, true, 3);
    backend->Play(effect, clip.clip, false, 0.25f);
    EXPECT_TRUE(backend->IsPlaying(music));
    EXPECT_TRUE(backend->IsPlaying(effect));
    EXPECT_EQ(backend->Volume(music), 1);  // clamped
    EXPECT_EQ(backend->Volume(effect), 0.25f);
    backend->Pause(music);
    EXPECT_FALSE(backend->IsPlaying(music));
    EXPECT_TRUE(backend->IsPlaying(effect));
    backend->Resume(music);
    EXPECT_TRUE(backend->IsPlaying(music));
    backend->Stop(effect);
    EXPECT_FALSE(backend->IsPlaying(effect));
    // A closed source's channel serves the next one, which starts silent.
    backend->CloseSource(music);
    EXPECT_FALSE(backend->IsPlaying(music));
    const auto next = backend->OpenSource();
    EXPECT_FALSE(backend->IsPlaying(next));
    backend->Play(next, clip.clip, false, 1);
    EXPECT_TRUE(backend->IsPlaying(next));
}

TEST_F(SdlAudioBackendTest, MusicStreamsOnTheSourceThatLastStartedIt) {
    const auto stream = backend->LoadStream("Audios/SFX/Beep");
    ASSERT_NE(stream.clip, 0u) << stream.error;
    EXPECT_EQ(backend->LoadStream("Audios/SFX/Beep").clip, stream.clip);
    EXPECT_NEAR(backend->ClipLength(stream.clip), 2.0, 0.01);
    EXPECT_EQ(backend->LoadStream("Audios/BGM/Nowhere").clip, 0u);
    const auto music = backend->OpenSource(), other = backend->OpenSource();
    backend->Play(music, stream.clip, true, 0.5f);
    EXPECT_TRUE(backend->IsPlaying(music));
    EXPECT_FALSE(backend->IsPlaying(other));
    backend->SetVolume(music, 0.25f);
    // -1 only reads the volume. Asking the mixer itself shows that the source's 0.25 reached the
    // music channel.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    backend->Pause(music);
    EXPECT_FALSE(backend->IsPlaying(music));
    backend->Resume(music);
    EXPECT_TRUE(backend->IsPlaying(music));
    // The stream moves to the source that starts it next.
    backend->Play(other, stream.clip, false, 1);
    EXPECT_FALSE(backend->IsPlaying(music));
    EXPECT_TRUE(backend->IsPlaying(other));
    backend->Stop(other);
    // SDL_mixer counts paused music as playing, so this proves the music was stopped, not just
    // paused.
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
