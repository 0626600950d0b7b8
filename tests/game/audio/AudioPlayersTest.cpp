// The music and effect players on the silent backend, with clips of known lengths.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/audio/BGMPlayer.h"
#include "game/audio/ButtonSFX.h"
#include "game/audio/SFXPlayer.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/log/Log.h"
#include "tests/platform/audio/SoundFiles.h"
#include "tests/platform/files/TempFolder.h"

namespace vb {
namespace {

// 8000 Hz, 16-bit mono: 16000 bytes a second.
void WriteClip(const std::string& dir, const std::string& path, double seconds) {
    // An ofstream creates no folders, so without this the write would fail silently and the clip
    // would be missing.
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + path).parent_path());
    // Half a second gives 0.5 * 16000 = 8000 bytes of samples.
    std::ofstream(dir + "/" + path + ".wav", std::ios::binary)
        << sound_files::Wav({.data_bytes = static_cast<std::uint32_t>(seconds * 16000)});
}

// Members are built in the order declared, so the folder precedes the resources, and the scheduler
// and resources precede the backend that refers to them. Neither player makes a sound until it has
// the backend, hence the two SetBackend calls.
struct AudioFixture {
    AudioFixture() {
        WriteClip(folder.Dir(), "Audios/BGM/Title", 2);
        WriteClip(folder.Dir(), "Audios/SFX/Short", 0.5);
        WriteClip(folder.Dir(), "Audios/SFX/Long", 1.5);
        bgm.SetBackend(&backend);
        sfx.SetBackend(&backend);
    }
    test::TempFolder folder;
    Scheduler scheduler;
    Resources resources{folder.Dir()};
    SilentAudioBackend backend{scheduler, resources};
    BGMPlayer bgm;
    SFXPlayer sfx{scheduler};
    LogCapture log;
};

// The volume at the moment of PlayBGM decides: at 0.5 the music starts as it is, at 0 it fades in.
// The fade-in goes up to 1.0, not back to the 0.5 held before the fade-out.
TEST(AudioPlayersTest, MusicStartedAtVolumeZeroFadesInOtherwiseKeepsItsVolume) {
    AudioFixture f;
    f.bgm.SetVolume(0.5f);
    f.bgm.PlayBGM("Title", true);
    EXPECT_EQ(f.bgm.GetVolume(), 0.5f);

    f.bgm.FadeOut(0.3);
    // Longer than the 0.3 s fade, so the volume has reached exactly zero, which the next PlayBGM
    // depends on.
    f.scheduler.RunFor(0.4, 0.05);
    EXPECT_EQ(f.bgm.GetVolume(), 0.0f);
    EXPECT_TRUE(f.bgm.isPlaying());  // silent, still playing

    f.bgm.PlayBGM("Title", true);
    // About half way through the fade-in, so the volume is checked within a band around 0.5 rather
    // than for one value.
    f.scheduler.RunFor(0.15, 0.05);
    EXPECT_GT(f.bgm.GetVolume(), 0.3f);
    EXPECT_LT(f.bgm.GetVolume(), 0.7f);
    // The source plays at half the logical volume.
    EXPECT_FLOAT_EQ(f.backend.Volume(1), f.bgm.GetVolume() * 0.5f);
    f.scheduler.RunFor(0.3, 0.05);
    EXPECT_EQ(f.bgm.GetVolume(), 1.0f);
}

TEST(AudioPlayersTest, SceneMusicAndTheEndOfAClipThatDoesNotLoop) {
    AudioFixture f;
    f.bgm.ChangeBGMOnSceneLoaded("Title");
    EXPECT_EQ(f.bgm.CurrentClip(), "Title");
    EXPECT_TRUE(f.bgm.IsLooping());
    // Several scenes can share music under another name, and a scene without music of its own
    // gives an empty name.
    EXPECT_EQ(BGMPlayer::SceneClip("StartingSkillsScene"), "StageSelect");
    EXPECT_EQ(BGMPlayer::SceneClip("EndScene"), "Victory");
    EXPECT_EQ(BGMPlayer::SceneClip("Stage1"), "");

    // Asking for the clip that is already looping must still take over the new loop flag. The clip
    // lasts 2 s, so it plays at 1.9 s and has ended at 2.1 s.
    f.bgm.PlayBGM("Title", false);
    f.scheduler.RunFor(1.9, 0.05);
    EXPECT_TRUE(f.bgm.isPlaying());
    f.scheduler.RunFor(0.2, 0.05);
    EXPECT_FALSE(f.bgm.isPlaying());
}

TEST(AudioPlayersTest, EffectsOfOneNameOverlapAndEachGoesAfterItsOwnLength) {
    AudioFixture f;
    f.sfx.PlayEffect("Long");
    f.scheduler.RunFor(1.0, 0.05);
    f.sfx.PlayEffect("Long");
    f.sfx.PlayEffect("Short");
    EXPECT_EQ(f.sfx.effects().size(), 3u);
    f.scheduler.RunFor(0.6, 0.05);
    // The first Long (1.5 s) and the Short (0.5 s) are gone.
    ASSERT_EQ(f.sfx.effects().size(), 1u);
    ASSERT_NE(f.sfx.FindEffect("Long"), nullptr);
    EXPECT_EQ(f.sfx.FindEffect("Short"), nullptr);
    f.scheduler.RunFor(1.0, 0.05);
    EXPECT_TRUE(f.sfx.effects().empty());
}

// Each missing name is asked for three times but logged once, in the order first asked for. A
// failed request adds no entry to effects(), and a clip that exists still plays afterwards.
TEST(AudioPlayersTest, AMissingClipPlaysNothingAndIsAWarningOncePerName) {
    AudioFixture f;
    for (int i = 0; i < 3; ++i) {
        f.sfx.PlayEffect("Nowhere");
        f.bgm.PlayBGM("Gone", true);
    }
    f.sfx.PlayEffect("Short");
    EXPECT_EQ(f.sfx.effects().size(), 1u);
    EXPECT_FALSE(f.bgm.isPlaying());
    std::vector<std::string> warnings;
    for (const LogLine& line : f.log.lines())
        if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    EXPECT_EQ(warnings, (std::vector<std::string>{"no audio clip \"Audios/SFX/Nowhere\"",
                                                  "no audio clip \"Audios/BGM/Gone\""}));
}

TEST(AudioPlayersTest, AStoppedEffectEndsAtOnceAndOthersOfItsNamePlayOn) {
    AudioFixture f;
    f.sfx.PlayEffect("Long");
    f.sfx.PlayEffect("Long");
    // The source id is kept because both effects have the same name; it is what shows that the
    // older one was stopped and the newer one left.
    const AudioBackend::SourceId first = f.sfx.effects()[0].source;
    f.sfx.StopEffect("Long");
    ASSERT_EQ(f.sfx.effects().size(), 1u);
    EXPECT_NE(f.sfx.effects()[0].source, first);
    EXPECT_FALSE(f.backend.IsPlaying(first));
    f.sfx.StopEffect("Short");  // none playing: nothing happens
    f.scheduler.RunFor(1.6, 0.05);
    EXPECT_TRUE(f.sfx.effects().empty());
}

// The buttons are given only names, so their sounds are watched through the player's event. None
// of these names has a clip file, which shows the event is raised even when there is nothing to
// play.
TEST(AudioPlayersTest, ATogglingButtonSoundAlternatesItsFirstTwoNames) {
    AudioFixture f;
    std::vector<std::string> played;
    f.sfx.OnPlayEffect.Add([&](const std::string& name) { played.push_back(name); });
    ButtonSFX toggling({"On", "Off"}, true);
    ButtonSFX plain({"Tap", "Unused"}, false);
    for (int i = 0; i < 3; ++i)
        toggling.PlayButtonClickedSound();
    plain.PlayButtonClickedSound();
    // An explicit index picks the name directly, here the second, on a button that does not
    // toggle.
    plain.PlayButtonClickedSound(1);
    // After On, Off, On the next sound would be Off; flipping the index by hand makes it On again.
    toggling.ToggleIndex();
    toggling.PlayButtonClickedSound();
    EXPECT_EQ(played, (std::vector<std::string>{"On", "Off", "On", "Tap", "Unused", "On"}));
}

}  // namespace
}  // namespace vb
