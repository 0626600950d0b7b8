#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct RunResult {
    int exit_code;
    std::string output;  // stdout and stderr together
};

RunResult RunSim(const std::string& args) {
    const std::string command = std::string(VOTEBANK_SIM_PATH) + " " + args + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string output;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The scene names of the lines the flow prints for each scene it enters, in order.
std::vector<std::string> Scenes(const std::string& output) {
    std::vector<std::string> scenes;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        const std::size_t colon = line.find(": game_progress");
        if (colon != std::string::npos) scenes.push_back(line.substr(0, colon));
        start = end + 1;
    }
    return scenes;
}

TEST(FlowCommand, AFirstRunFindsEveryStoryAndPlaysFromTheTitleToTheCreditsAndBackToTheMap) {
    const RunResult run = RunSim("flow --seed 1");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const std::vector<std::string> scenes = Scenes(run.output);
    ASSERT_GE(scenes.size(), 3u) << run.output;
    EXPECT_EQ(scenes.front(), "Title");
    EXPECT_EQ(scenes[scenes.size() - 2], "EndScene") << run.output;
    EXPECT_EQ(scenes.back(), "StageSelect");
    for (const char* stage : {"Stage0", "Stage1", "Stage2"})
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), stage), scenes.end()) << stage;
    // Each stage counts as cleared only once all its stories have been found.
    std::size_t clears = 0;
    for (auto at = run.output.find("first clear"); at != std::string::npos;
         at = run.output.find("first clear", at + 1))
        ++clears;
    EXPECT_EQ(clears, 3u) << run.output;
}

}  // namespace
