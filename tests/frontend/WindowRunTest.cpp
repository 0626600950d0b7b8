// Starts the game in a real window under Xvfb and checks what it shows.
#ifdef VOTEBANK_XVFB_RUN

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/frontend/ScreenPicture.h"
#include "tests/frontend/WindowContent.h"
#include "tests/platform/files/TempFolder.h"

namespace {

namespace fs = std::filesystem;

int RunWindow(const std::string& args, std::string& output) {
    // No sound device under Xvfb: the dummy driver keeps the output to the game's own lines.
    // Runs in parallel look for a free display from different numbers, so they do not race
    // for the same one.
    const std::string command = std::string("SDL_AUDIODRIVER=dummy ") + VOTEBANK_XVFB_RUN +
                                " -a --server-num=" + std::to_string(100 + getpid() % 800) +
                                " -s '-screen 0 1280x720x24' " + VOTEBANK_WINDOW_PATH + " " + args +
                                " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using vb::test::Colours;
using vb::test::Measure;

TEST(WindowRun, ShowsTheStageBoardAtAVirtualTimeAndWritesItAsAPicture) {
    vb::test::TempFolder folder;
    const fs::path content = fs::path(folder.Dir()) / "content";
    vb::test::WriteWindowContent(fs::path(VOTEBANK_ASSETS_DIR) / "data", content);
    const std::string shot = folder.Path("stage.png");
    std::string output;
    const int code = RunWindow(
        "--content " + content.string() + " --data-dir " + folder.Path("save") +
            " --scene Stage0 --size 1280x720 --autoplay --screenshot " + shot + " --after 12",
        output);
    ASSERT_EQ(code, 0) << output;
    const Colours c = Measure(shot);
    EXPECT_EQ(c.width, 1280);
    EXPECT_EQ(c.height, 720);
    // A board of many squares in several colours, not one flat fill.
    EXPECT_GT(c.distinct, 50u);
    EXPECT_LT(c.commonest, 0.8);
    // The stage really started: once the autopilot has read the opening lessons, the first
    // turn start saved the session files.
    EXPECT_TRUE(fs::exists(folder.Path("save/StageSessionData"))) << output;
}

TEST(WindowRun, ContentWithoutABoardShowsWhyInsteadOfABlackWindow) {
    vb::test::TempFolder folder;
    const fs::path content = fs::path(folder.Dir()) / "content";
    fs::create_directories(content);
    for (const auto& entry : fs::directory_iterator(fs::path(VOTEBANK_ASSETS_DIR) / "data"))
        fs::copy_file(entry.path(), content / entry.path().filename());
    // The shipped stage may carry a board; this one is sure not to.
    std::string text;
    {
        std::ifstream in(content / "Stage0.json");
        std::stringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    auto stage = nlohmann::json::parse(text, nullptr, true, true);
    stage.erase("board");
    std::ofstream(content / "Stage0.json") << stage.dump();
    const std::string shot = folder.Path("problem.png");
    std::string output;
    ASSERT_EQ(RunWindow("--content " + content.string() + " --data-dir " + folder.Path("save") +
                            " --scene Stage0 --size 1280x720 --screenshot " + shot + " --after 1",
                        output),
              0)
        << output;
    EXPECT_NE(output.find("Stage0: board:"), std::string::npos) << output;
    const Colours c = Measure(shot);
    EXPECT_GT(c.distinct, 2u);  // the message is drawn
}

}  // namespace

#endif
