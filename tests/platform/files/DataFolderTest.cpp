/*
 * Checks how DataFolder chooses its directory and when it creates it. The flag comes first, then
 * VOTEBANK_DATA_DIR, XDG_DATA_HOME and HOME, and finally a relative folder; ScopedVariable sets up
 * the environment for each case.
 */
#include "platform/files/DataFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/files/TempFolder.h"

namespace vb::test {
namespace {

// Sets or clears an environment variable for one scope, then puts the old value back.
class ScopedVariable {
  public:
    // A null value removes the variable while an empty string sets it to empty, and the cases
    // below need both.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied into a string because a later setenv may invalidate the pointer from getenv.
        if (const char* old = ::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, ResolvesFlagThenVariablesThenHome) {
    // Empty strings count as not given, and a relative XDG_DATA_HOME is passed over in favour of
    // HOME.
    const struct {
        const char* flag;
        const char* votebank;
        const char* xdg;
        const char* home;
        std::string_view dir;
    } cases[] = {
        {"/flag", "/env", "/xdg", "/home/u", "/flag"},
        {"", "/env", "/xdg", "/home/u", "/env"},
        {"", nullptr, "/xdg", "/home/u", "/xdg/votebank"},
        {"", "", "/xdg", "/home/u", "/xdg/votebank"},
        {"", nullptr, "relative", "/home/u", "/home/u/.local/share/votebank"},
        {"", nullptr, nullptr, "/home/u", "/home/u/.local/share/votebank"},
        {"", nullptr, nullptr, nullptr, "votebank-data"},
    };
    for (const auto& c : cases) {
        ScopedVariable votebank("VOTEBANK_DATA_DIR", c.votebank);
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(DataFolder(c.flag).Dir(), c.dir);
    }
}

TEST(DataFolder, CreatesTheFolderWhenAPathIsFirstAskedFor) {
    TempFolder temp;
    const std::string dir = temp.Path("a/b");
    // The trailing slash must not show up twice in the path, and constructing the object alone
    // creates nothing.
    DataFolder folder(dir + "/");
    EXPECT_FALSE(std::filesystem::exists(dir));
    EXPECT_EQ(folder.Path("UserData"), dir + "/UserData");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

}  // namespace
}  // namespace vb::test
