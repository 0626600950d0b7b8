// The player's settings: one file of ours, kept over a restart and over a crash while saving.

#include "game/progress/PlayerSettings.h"

#include <gtest/gtest.h>

#include "platform/files/FaultyFileSystem.h"
#include "platform/files/MemoryFileSystem.h"
#include "platform/log/Log.h"

namespace vb {
namespace {

using Values = PlayerSettings::Values;

// Both paths lie in the folder "save" that the tests hand to PlayerSettings, so the folder has to
// change in all these places together.
constexpr const char* kFile = "save/PlayerSettings.json";
constexpr const char* kOldFile = "save/SoundSettings.json";

// Every choice away from its first value.
Values Changed() {
    Values v;
    v.volume = {3, 0, 7};
    v.text_speed = PlayerSettings::TextSpeed::Instant;
    v.auto_advance = true;
    v.auto_delay = 30;
    v.opponent_pace = PlayerSettings::OpponentPace::Skip;
    v.opponent_level = PlayerSettings::OpponentLevel::Hard;
    v.large_text = true;
    return v;
}

// A second object on the same files stands for the next start: it knows just what was written.
Values Reloaded(FileSystem& fs) {
    PlayerSettings next(fs, "save");
    next.Load();
    return next.Get();
}

TEST(PlayerSettings, EveryChoiceSurvivesARestart) {
    MemoryFileSystem fs;
    PlayerSettings settings(fs, "save");
    settings.Load();
    EXPECT_EQ(settings.Get(), Values{});
    EXPECT_FALSE(fs.Exists(kFile));  // nothing written until the player changes something
    ASSERT_TRUE(settings.Set(Changed()));
    EXPECT_EQ(Reloaded(fs), Changed());
    // Checked by itself, so that it does not rest on how Values compares.
    EXPECT_EQ(Reloaded(fs).opponent_level, PlayerSettings::OpponentLevel::Hard);
}

TEST(PlayerSettings, VolumesAndTheAutoDelayStayInTheirRanges) {
    MemoryFileSystem fs;
    PlayerSettings settings(fs, "save");
    Values v;
    // -1 is raised to 0 and 11 lowered to 10, while 5 stays.
    v.volume = {-1, 11, 5};
    v.auto_delay = 0;
    settings.Set(v);
    EXPECT_EQ(settings.Get().volume, (std::array<int, 3>{0, 10, 5}));
    EXPECT_EQ(settings.Get().auto_delay, PlayerSettings::kMinAutoDelay);
    v.auto_delay = 999;
    settings.Set(v);
    // The delay is held in tenths of a second, so 30 means 3.0 seconds.
    EXPECT_DOUBLE_EQ(settings.AutoDelaySeconds(), PlayerSettings::kMaxAutoDelay / 10.0);
}

TEST(PlayerSettings, AKillDuringASaveLeavesTheOldChoicesOrTheNew) {
    Values old_values;
    old_values.volume = {6, 6, 6};
    bool reached_new = false;
    int kept_old = 0;
    for (int cut = 0; !reached_new; ++cut) {
        // Each pass lets one more file operation through until a save completes. The bound ends
        // the test if that never happens.
        ASSERT_LT(cut, 50);
        MemoryFileSystem fs;
        PlayerSettings(fs, "save").Set(old_values);
        // The old choices went straight to fs, so their operations do not count towards the cut,
        // and reading fs afterwards shows what the crash left.
        FaultyFileSystem faulty(fs, cut);
        PlayerSettings crashing(faulty, "save");
        crashing.Load();
        LogCapture quiet;
        const bool saved = crashing.Set(Changed());
        reached_new = !faulty.Crashed();
        EXPECT_EQ(saved, reached_new) << cut;
        const Values after = Reloaded(fs);
        EXPECT_TRUE(after == old_values || after == Changed()) << "cut after " << cut;
        kept_old += after == old_values;
    }
    // If no pass had kept the old choices, the loop might never have cut a save short.
    EXPECT_GT(kept_old, 0);
}

TEST(PlayerSettings, ADamagedFileIsMovedAsideWithAWarningAndTheChoicesAreTheFirstOnes) {
    // Out-of-range numbers are clamped by Set but make a file damaged: music 11 is refused here,
    // where Set would store 10. One bad value is enough to bring back every first value.
    for (const char* text : {"{not json", "[1, 2]", "{\"music\": 11}", "{\"text_speed\": \"warp\"}",
                             "{\"auto_advance\": 1}", "{\"auto_delay\": 2}",
                             "{\"opponent_level\": \"困難\"}", "{\"opponent_pace\": 2}"}) {
        MemoryFileSystem fs;
        PlayerSettings settings(fs, "save");
        // Memory holds changed choices before Load, so finding the first values afterwards proves
        // that Load resets them.
        settings.Set(Changed());
        fs.WriteFile(kFile, text);
        LogCapture log;
        settings.Load();
        EXPECT_EQ(settings.Get(), Values{}) << text;
        EXPECT_FALSE(fs.Exists(kFile)) << text;
        EXPECT_EQ(fs.ReadFile(kFile + std::string(".damaged")).value_or(""), text);
        ASSERT_EQ(log.lines().size(), 1u) << text;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.lines()[0].text.find("PlayerSettings.json"), std::string::npos);
    }
}

TEST(PlayerSettings, AFileWithoutALaterChoiceKeepsItsOthers) {
    MemoryFileSystem fs;
    fs.WriteFile(kFile, "{\"master\": 4, \"text_speed\": \"fast\"}");
    const Values v = Reloaded(fs);
    EXPECT_EQ(v.volume[PlayerSettings::MASTER], 4);
    EXPECT_EQ(v.text_speed, PlayerSettings::TextSpeed::Fast);
    EXPECT_EQ(v.opponent_level, PlayerSettings::OpponentLevel::Normal);
}

TEST(PlayerSettings, TheOldVolumesFileIsReadOnceIntoOurs) {
    MemoryFileSystem fs;
    fs.WriteFile(kOldFile, "{\"master\": 5, \"music\": 8, \"effects\": 2}");
    // Loading writes the new file here, though a first start with no files writes nothing.
    EXPECT_EQ(Reloaded(fs).volume, (std::array<int, 3>{5, 8, 2}));
    ASSERT_TRUE(fs.Exists(kFile));
    // From now on our file rules: the old one is not looked at again.
    fs.WriteFile(kOldFile, "{\"master\": 1, \"music\": 1, \"effects\": 1}");
    EXPECT_EQ(Reloaded(fs).volume, (std::array<int, 3>{5, 8, 2}));

    MemoryFileSystem damaged;
    // 50 is out of range, so no volume is taken over. Unlike our own damaged file this one stays
    // in place, with one log line.
    damaged.WriteFile(kOldFile, "{\"master\": 50}");
    LogCapture log;
    EXPECT_EQ(Reloaded(damaged), Values{});
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(damaged.Exists(kOldFile));  // left for the player, not destroyed
}

}  // namespace
}  // namespace vb
