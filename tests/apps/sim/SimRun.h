#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace vb::test {

struct RunResult {
    int exit_code;
    std::string output;  // stdout and stderr together
};

// Runs votebank-sim with args; stderr goes with stdout unless told where else.
inline RunResult RunSim(const std::string& args, const std::string& stderr_to = "&1") {
    const std::string command = std::string(VOTEBANK_SIM_PATH) + " " + args + " 2>" + stderr_to;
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

}  // namespace vb::test
