/*
 * Tests how resource paths are turned into files under an assets folder, and what happens when
 * that fails. The fixture builds a small folder tree on disk for each test and captures the log,
 * because the tests check what is reported as well as what is returned. Paths name a resource
 * without its extension, and the kind asked for decides which files can match.
 */
#include "platform/resources/Resources.h"

#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace vb {
namespace {

namespace fs = std::filesystem;

// A small assets folder with a secret file beside it that no resource path may reach.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test and process: ctest runs tests side by side.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        base_ = fs::path(::testing::TempDir()) /
                fmt::format("vb_resources_{}_{}", test->name(), getpid());
        // Clears anything an earlier run left under the same name, so the tests see just the files
        // written below.
        fs::remove_all(base_);
        Write("assets/StoryFiles/Stage0_1.txt", "\xEF\xBB\xBFline one\n");
        Write("assets/Scripts/Turn.lua", "return 1");
        Write("assets/Prefabs/Common/Box.json", "{}");
        Write("assets/Sprites/Heads/Head_Sid.png", "png");
        // The same clip in two formats shows which one wins: ResolveAudio must pick the .ogg.
        Write("assets/Audios/SFX/Click.wav", "wav");
        Write("assets/Audios/SFX/Click.ogg", "ogg");
        Write("secret.txt", "secret");
        // A directory whose name looks like a text file, for the check that it is not taken for
        // one.
        fs::create_directories(base_ / "assets/StoryFiles/Folder.txt");
    }
    void TearDown() override { fs::remove_all(base_); }

    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((base_ / rel).parent_path());
        // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
        // statement, so the file is complete when Write returns.
        std::ofstream(base_ / rel, std::ios::binary) << text;
    }

    fs::path base_;
    LogCapture log_;
};

TEST_F(ResourcesTest, FindsEachKindByPathWithoutExtension) {
    Resources res(base_ / "assets");
    EXPECT_EQ(Resources::self(), &res);
    EXPECT_EQ(res.LoadText("StoryFiles/Stage0_1"), "line one\n");  // BOM dropped
    EXPECT_EQ(res.LoadText("Scripts/Turn"), "return 1");
    EXPECT_EQ(res.LoadText("Scripts/Turn.lua"), "return 1");
    // The Template kind looks below Prefabs and adds .json: "Common/Box" finds
    // assets/Prefabs/Common/Box.json.
    EXPECT_EQ(res.LoadText("Common/Box", ResourceKind::Template), "{}");
    EXPECT_EQ(res.ResolvePicture("Sprites/Heads/Head_Sid"),
              base_ / "assets/Sprites/Heads/Head_Sid.png");
    EXPECT_EQ(res.ResolveAudio("Audios/SFX/Click"), base_ / "assets/Audios/SFX/Click.ogg");
    EXPECT_TRUE(res.Exists("Audios/SFX/Click", ResourceKind::Audio));
    EXPECT_FALSE(res.Exists("Audios/SFX/Click", ResourceKind::Picture));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ResourcesTest, MissingResourceAnswersNothingAndNamesThePath) {
    Resources res(base_ / "assets");
    EXPECT_EQ(res.LoadText("StoryFiles/Stage9_9"), std::nullopt);
    EXPECT_EQ(res.LoadText("StoryFiles/Folder"), std::nullopt);  // a directory is no text
    EXPECT_EQ(res.ResolvePicture("Sprites/Heads/Head_Nobody"), std::nullopt);
    EXPECT_FALSE(res.Exists("StoryFiles/Stage9_9", ResourceKind::Text));
    // Four calls but three lines: Exists answers false for a missing file without logging an
    // error.
    ASSERT_EQ(log_.lines().size(), 3u);
    EXPECT_EQ(log_.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log_.lines()[0].text.find("\"StoryFiles/Stage9_9\""), std::string::npos);
    EXPECT_NE(log_.lines()[2].text.find("\"Sprites/Heads/Head_Nobody\""), std::string::npos);
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheAssetsFolderAreRefused) {
    Resources res(base_ / "assets");
    // Absolute path of the file beside the assets folder, without its extension.
    const std::string outside = (base_ / "secret").string();
    // The explicit length carries the view past the zero byte, where a plain C string would end
    // after 19 characters at the name of an existing file.
    const std::string_view with_nul("StoryFiles/Stage0_1\0.png", 25);
    for (std::string_view path :
         {std::string_view("../secret"), std::string_view("a/../../secret"), std::string_view(".."),
          std::string_view(outside), std::string_view("/etc/passwd"),
          std::string_view("..\\secret"), std::string_view(""), with_nul}) {
        SCOPED_TRACE(std::string(path));
        // Emptied for each path, so the count below belongs to this path alone.
        log_.Clear();
        EXPECT_EQ(res.LoadText(path), std::nullopt);
        EXPECT_FALSE(res.Exists(path, ResourceKind::Text));
        // Unlike a missing file, a refused path is logged by Exists as well as by LoadText.
        ASSERT_EQ(log_.lines().size(), 2u);
        EXPECT_TRUE(log_.lines()[0].text.starts_with("Rejected text resource path"));
    }
    // Dots inside a name are fine.
    EXPECT_EQ(Resources::CheckPath("StoryFiles/..hidden/a..b"), std::nullopt);
}
TEST_F(ResourcesTest, ListsOneKindOfAFolderInNumberOrder) {
    // Sorted as text, Sid_10 would come before Sid_2. The .txt and .jpg files must be left out of
    // a picture list.
    for (const char* name : {"Sid_10.png", "Sid_2.png", "Sid_0.png", "notes.txt", "Sid_1.jpg"})
        Write(std::string("assets/Sprites/Sid/") + name, "x");
    // A directory with a picture's extension must not be listed either.
    fs::create_directories(base_ / "assets/Sprites/Sid/Sub.png");
    Resources res(base_ / "assets");
    EXPECT_EQ(
        res.List("Sprites/Sid", ResourceKind::Picture),
        (std::vector<std::string>{"Sprites/Sid/Sid_0", "Sprites/Sid/Sid_2", "Sprites/Sid/Sid_10"}));
    EXPECT_TRUE(res.List("Sprites/Nobody", ResourceKind::Picture).empty());
    EXPECT_TRUE(log_.lines().empty());
    // A missing folder gives an empty list quietly; a refused path gives an empty list and one log
    // line.
    EXPECT_TRUE(res.List("../assets", ResourceKind::Picture).empty());
    EXPECT_EQ(log_.lines().size(), 1u);
}

TEST(ResourcesSelf, NewestInstanceWinsAndIsClearedOnDestroy) {
    Resources outer("a");
    {
        Resources inner("b");
        EXPECT_EQ(Resources::self(), &inner);
    }
    // The outer instance is still alive here, but it is not put back as the current one.
    EXPECT_EQ(Resources::self(), nullptr);
    EXPECT_EQ(Resources().root(), fs::path(VOTEBANK_ASSETS_DIR));
}

}  // namespace
}  // namespace vb
