/*
 * Runs folders, writes, renames and removals on one in-memory file system, each step building on
 * the state left by the last, and ends with WriteFileAtomic working on top of it.
 */
#include "platform/files/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include "platform/files/AtomicFile.h"

namespace vb {
namespace {

TEST(MemoryFileSystem, KeepsFilesThroughTheSafeReplacement) {
    MemoryFileSystem fs;
    ASSERT_TRUE(fs.CreateDirectories("save/slot"));
    EXPECT_TRUE(fs.Exists("save"));
    EXPECT_FALSE(fs.ReadFile("save/slot/a"));
    ASSERT_TRUE(fs.WriteFile("save/slot/a", "one"));
    ASSERT_TRUE(fs.WriteFile("save/slot/b", "two"));
    // Renaming onto an existing file replaces it, which the safe replacement depends on.
    ASSERT_TRUE(fs.Rename("save/slot/b", "save/slot/a"));
    EXPECT_EQ(fs.ReadFile("save/slot/a"), "two");
    EXPECT_EQ(fs.List("save/slot"), std::vector<std::string>{"a"});
    EXPECT_FALSE(fs.Rename("save/slot/b", "save/slot/c"));
    EXPECT_TRUE(fs.Remove("save/slot/a"));
    EXPECT_FALSE(fs.Remove("save/slot/a"));
    // A folder's name cannot be written as a file, even when the folder is empty.
    EXPECT_FALSE(fs.WriteFile("save/slot", "a folder"));
    ASSERT_TRUE(WriteFileAtomic(fs, "save/slot/c", "three"));
    EXPECT_EQ(fs.ReadFile("save/slot/c"), "three");
    EXPECT_EQ(fs.List("save/slot"), std::vector<std::string>{"c"});
}

}  // namespace
}  // namespace vb
