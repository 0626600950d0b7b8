/*
 * Checks which audio clips the game is found to ask for and which of those have no file, using a
 * temporary folder with one story script and two sound files. The files are written before
 * Resources is made over the folder. Wanted then lists each clip path with the file that asks for
 * it, and Missing is checked against that list by size.
 */
#include "game/audio/AudioClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/resources/Resources.h"
#include "tests/platform/audio/SoundFiles.h"
#include "tests/platform/files/TempFolder.h"

namespace vb {
namespace {

void Write(const std::string& dir, const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + path).parent_path());
    std::ofstream(dir + "/" + path, std::ios::binary) << bytes;
}

// The script holds the awkward music lines: one with a trailing option, 無 for no music, which must
// not become a clip path, and a bare BGM without a name.
TEST(AudioClipsTest, StoryMusicLinesAreAskedForAndMissingOnesNamedWithTheirFile) {
    test::TempFolder folder;
    Write(folder.Dir(), "StoryFiles/Main9.txt",
          "背景,Town\nBGM,Festival,淡入\nBGM,無\nBGM,Title\nBGM\n");
    Write(folder.Dir(), "Audios/SFX/Dice2.ogg", "");
    Write(folder.Dir(), "Audios/BGM/Title.wav", sound_files::Wav({}));
    const Resources resources(folder.Dir());

    const auto wanted = AudioClips::Wanted(resources);
    auto named = [&](const std::string& path) {
        return std::find_if(wanted.begin(), wanted.end(),
                            [&](const AudioClips::Clip& c) { return c.path == path; });
    };
    ASSERT_NE(named("Audios/BGM/Festival"), wanted.end());
    EXPECT_EQ(named("Audios/BGM/Festival")->asked_by, "StoryFiles/Main9");
    EXPECT_EQ(named("Audios/BGM/無"), wanted.end());
    // Title must be listed once, however many places ask for it.
    EXPECT_EQ(std::count_if(wanted.begin(), wanted.end(),
                            [](const AudioClips::Clip& c) { return c.path == "Audios/BGM/Title"; }),
              1);
    EXPECT_NE(named("Audios/BGM/Stage2"), wanted.end());
    EXPECT_NE(named("Audios/SFX/Win"), wanted.end());

    const auto missing = AudioClips::Missing(resources);
    // Dice2.ogg is empty yet counts as there, so a clip is missing only when its file is, whatever
    // the file holds.
    EXPECT_EQ(missing.size(), wanted.size() - 2);  // all but Dice2 and Title
}

}  // namespace
}  // namespace vb
