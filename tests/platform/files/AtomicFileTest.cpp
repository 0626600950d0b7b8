/*
 * Checks that replacing a file leaves either its former content or the new content in full,
 * wherever the write breaks off. A FaultyFileSystem around the real disk simulates the cut, and a
 * separate RealFileSystem reads back what is left. The remaining tests cover steps that fail
 * without a crash, plain overwriting, and MoveAside, which renames a damaged file to a free name.
 */
#include "platform/files/AtomicFile.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/FaultyFileSystem.h"
#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"
#include "tests/platform/files/TempFolder.h"

namespace vb::test {
namespace {

// The two texts differ in content and length, so a partly written file equals neither.
const std::string kOld = R"({"_money":300,"_ally_names":["old"]})";
const std::string kNew = R"({"_money":-200,"_ally_names":["new","and","longer"]})";

TEST(AtomicFile, APowerCutAtAnyOperationLeavesTheOldOrTheNewFileWhole) {
    for (const bool had_old : {true, false}) {
        bool finished = false;
        // The cut comes later on each pass until a write gets through without one. That covers the
        // operations in turn without the test knowing their number, and the limit of 20 stops a
        // loop that would not end.
        for (int cut = 0; !finished; ++cut) {
            ASSERT_LT(cut, 20) << "the write never finished";
            // A new folder for each cut, so that leftovers of the previous one cannot affect the
            // result.
            TempFolder folder;
            const std::string path = folder.Path("UserSessionData");
            RealFileSystem disk;
            if (had_old) {
                ASSERT_TRUE(disk.WriteFile(path, kOld));
            }
            LogCapture log;
            FaultyFileSystem faulty(disk, cut);

            const bool ok = WriteFileAtomic(faulty, path, kNew);

            // Inspect the disk afresh, as the next run of the game would.
            const std::optional<std::string> after = RealFileSystem().ReadFile(path);
            finished = !faulty.Crashed();
            if (finished) {
                EXPECT_TRUE(ok);
                EXPECT_EQ(after, kNew);
                EXPECT_EQ(disk.List(folder.Dir()), std::vector<std::string>{"UserSessionData"});
                // Goes back to the loop condition, which ends the loop because finished is now
                // true.
                continue;
            }
            EXPECT_FALSE(ok) << "cut at " << cut;
            EXPECT_EQ(log.lines().size(), 1u) << "cut at " << cut;
            if (had_old) {
                EXPECT_TRUE(after == kOld || after == kNew) << "cut at " << cut << ": " << *after;
            } else {
                // With no former file, having no file at all is also a whole state.
                EXPECT_TRUE(!after || after == kNew) << "cut at " << cut << ": " << *after;
            }
        }
    }
}

TEST(AtomicFile, AFailedStepKeepsTheOldFileAndRemovesTheTempFile) {
    TempFolder folder;
    RealFileSystem disk;
    // A folder in the target's place: writing the temp file works, the rename cannot.
    const std::string path = folder.Path("StageSessionData");
    ASSERT_TRUE(disk.CreateDirectories(path));
    LogCapture log;
    EXPECT_FALSE(WriteFileAtomic(disk, path, kNew));
    // Only the folder itself is listed, so the temp file was removed after the rename failed.
    EXPECT_EQ(disk.List(folder.Dir()), std::vector<std::string>{"StageSessionData"});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].text.starts_with("Could not write " + path + ": renaming "))
        << log.lines()[0].text;

    // The parent folder does not exist, so this attempt already fails at writing the temp file and
    // the log names that step instead of the rename.
    EXPECT_FALSE(WriteFileAtomic(folder.Path("missing/UserData"), kNew));
    EXPECT_TRUE(log.lines()[1].text.find("writing") != std::string::npos) << log.lines()[1].text;
}

TEST(AtomicFile, ReplacesAnExistingFileWhole) {
    TempFolder folder;
    const std::string path = folder.Path("UserData");
    ASSERT_TRUE(WriteFileAtomic(path, kNew));
    ASSERT_TRUE(WriteFileAtomic(path, kOld));
    EXPECT_EQ(RealFileSystem().ReadFile(path), kOld);
}

TEST(AtomicFile, MoveAsideKeepsEveryDamagedCopyUnderAFreeName) {
    TempFolder folder;
    RealFileSystem disk;
    const std::string path = folder.Path("UserData");
    // Each round puts a damaged file back under the same name while the earlier copies stay, so
    // the next free suffix has to be found.
    for (const std::string suffix : {".damaged", ".damaged-2", ".damaged-3"}) {
        ASSERT_TRUE(disk.WriteFile(path, "bad" + suffix));
        EXPECT_EQ(MoveAside(disk, path), path + suffix);
        EXPECT_EQ(disk.ReadFile(path + suffix), "bad" + suffix);
    }
    EXPECT_FALSE(disk.Exists(path));

    LogCapture log;
    // The last round moved the file away, so there is nothing left to move.
    EXPECT_EQ(MoveAside(disk, path), std::nullopt);
    EXPECT_TRUE(log.lines()[0].text.starts_with("Could not move " + path + " aside"));
}

}  // namespace
}  // namespace vb::test
