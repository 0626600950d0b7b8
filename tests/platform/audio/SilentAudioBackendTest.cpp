/*
 * Checks an audio backend that makes no sound but keeps track of what would be playing, on virtual
 * time. The fixture writes real WAV files into a temporary folder, and the backend loads them
 * through Resources to learn their lengths. A source plays one clip at a time and stops by itself
 * once the scheduler has passed the clip's length, unless it loops. Frame steps are binary
 * fractions of a second, so the ends fall exactly on a frame where the tests check them.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/platform/audio/SoundFiles.h"

namespace vb {
namespace {

namespace fs = std::filesystem;

// An assets folder with a 1 s piece of music and a 0.5 s effect, written by the test.
class SilentAudioBackendTest : public ::testing::Test {
  protected:
    // The members are already built when this body runs, but the files must be written before
    // LoadClip can read them. 16000 bytes of 16-bit mono at 8000 Hz make 1 s.
    SilentAudioBackendTest() {
        Write("Audios/BGM/Stage0.wav", sound_files::Wav({.rate = 8000, .data_bytes = 16000}));
        Write("Audios/SFX/Hit.wav", sound_files::Wav({.rate = 8000, .data_bytes = 8000}));
        // Has a valid header and no chunks, so loading gets as far as looking for the format.
        Write("Audios/SFX/Broken.wav", "RIFF....WAVE");
        music = audio.LoadClip("Audios/BGM/Stage0").clip;
        hit = audio.LoadClip("Audios/SFX/Hit").clip;
    }
    ~SilentAudioBackendTest() override { fs::remove_all(root); }

    void Write(const std::string& path, const std::string& bytes) {
        fs::create_directories((root / path).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before anything reads it.
        std::ofstream(root / path, std::ios::binary) << bytes;
    }

    // The process id and the test name keep tests that run side by side out of each other's
    // folder. It must stay above resources, which is built from it.
    const fs::path root = fs::temp_directory_path() /
                          ("vb-audio-" + std::to_string(::getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    LogCapture log;
    Scheduler scheduler;
    Resources resources{root};
    SilentAudioBackend audio{scheduler, resources};
    AudioBackend::ClipId music = 0;
    AudioBackend::ClipId hit = 0;
};

TEST_F(SilentAudioBackendTest, ClipsKnowTheirLengthAndLoadOnce) {
    ASSERT_NE(music, 0u);
    EXPECT_DOUBLE_EQ(audio.ClipLength(music), 1.0);
    EXPECT_DOUBLE_EQ(audio.ClipLength(hit), 0.5);
    // Loading the same path again gives the same id. Id 0 stands for a failed load, as the cases
    // below show.
    EXPECT_EQ(audio.LoadClip("Audios/BGM/Stage0").clip, music);
    EXPECT_EQ(audio.ClipPath(music), "Audios/BGM/Stage0");

    const AudioBackend::LoadResult missing = audio.LoadClip("Audios/BGM/Nothing");
    EXPECT_EQ(missing.clip, 0u);
    EXPECT_EQ(missing.error, "no audio clip \"Audios/BGM/Nothing\"");
    const AudioBackend::LoadResult broken = audio.LoadClip("Audios/SFX/Broken");
    EXPECT_EQ(broken.clip, 0u);
    EXPECT_EQ(broken.error, (root / "Audios/SFX/Broken.wav").string() + ": no fmt chunk");
}

TEST_F(SilentAudioBackendTest, PlayingEndsAfterTheClipOnVirtualTime) {
    const auto bgm = audio.OpenSource();
    audio.Play(bgm, music, false, 0.5f);
    EXPECT_TRUE(audio.IsPlaying(bgm));
    EXPECT_FLOAT_EQ(audio.Volume(bgm), 0.5f);
    // "Wait until the music has stopped" lands on the clip's end.
    EXPECT_TRUE(scheduler.RunUntil([&] { return !audio.IsPlaying(bgm); }, 5, 0.125));
    EXPECT_DOUBLE_EQ(scheduler.Now(), 1.0);
}

TEST_F(SilentAudioBackendTest, LoopingPlaysOnUntilStopped) {
    const auto bgm = audio.OpenSource();
    audio.Play(bgm, music, true, 1.0f);
    scheduler.RunFor(10);
    EXPECT_TRUE(audio.IsPlaying(bgm));
    audio.Stop(bgm);
    EXPECT_FALSE(audio.IsPlaying(bgm));
}

TEST_F(SilentAudioBackendTest, PlayAgainRestartsTheClip) {
    // The first play's end must not stop the second one.
    const auto bgm = audio.OpenSource();
    audio.Play(bgm, music, false, 1.0f);
    scheduler.RunFor(0.5, 0.25);
    audio.Play(bgm, music, false, 1.0f);
    // Now at 1.25 s, past the first play's end at 1.0 s. The second play began at 0.5 s and lasts
    // until 1.5 s.
    scheduler.RunFor(0.75, 0.25);
    EXPECT_TRUE(audio.IsPlaying(bgm));
    scheduler.RunFor(0.25, 0.25);
    EXPECT_FALSE(audio.IsPlaying(bgm));
}

TEST_F(SilentAudioBackendTest, PauseKeepsWhatIsLeft) {
    const auto bgm = audio.OpenSource();
    audio.Play(bgm, music, false, 1.0f);
    scheduler.RunFor(0.25, 0.25);
    audio.Pause(bgm);
    // The pause leaves 0.75 s of the clip, however long it lasts. The two runs after Resume, 0.5 s
    // and 0.25 s, use up exactly that.
    scheduler.RunFor(5, 0.25);
    EXPECT_FALSE(audio.IsPlaying(bgm));
    audio.Resume(bgm);
    scheduler.RunFor(0.5, 0.25);
    EXPECT_TRUE(audio.IsPlaying(bgm));
    scheduler.RunFor(0.25, 0.25);
    EXPECT_FALSE(audio.IsPlaying(bgm));
    audio.Resume(bgm);  // an ended clip does not come back
    EXPECT_FALSE(audio.IsPlaying(bgm));
}

TEST_F(SilentAudioBackendTest, SourcesAreIndependent) {
    // Two effects of the same name overlap, each ending after its own length.
    const auto first = audio.OpenSource();
    const auto second = audio.OpenSource();
    audio.Play(first, hit, false, 2.0f);
    scheduler.RunFor(0.25, 0.25);
    audio.Play(second, hit, false, -1.0f);
    // Volumes are held between 0 and 1, so 2.0 becomes 1 and -1.0 becomes 0.
    EXPECT_FLOAT_EQ(audio.Volume(first), 1.0f);
    EXPECT_FLOAT_EQ(audio.Volume(second), 0.0f);
    scheduler.RunFor(0.25, 0.25);
    // At 0.5 s the first effect is over, while the second, begun at 0.25 s, would last until 0.75
    // s.
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
    audio.CloseSource(second);
    scheduler.RunFor(1, 0.25);
    // A closed source can still be asked and answers that it is not playing. The first one still
    // knows its clip after it has ended.
    EXPECT_FALSE(audio.IsPlaying(second));
    EXPECT_EQ(audio.ClipOf(first), hit);
}

}  // namespace
}  // namespace vb
