// Plays the start of the game as a person would: the window program started as the README's
// first command starts it, on an X server of its own, with real X input (xdotool) clicking
// through the title and the first story. It waits on what the game writes, never on time:
// the generous bounds only keep a broken run from hanging.
#ifdef VOTEBANK_XVFB_RUN

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frontend/ScreenPicture.h"
#include "tests/platform/files/TempFolder.h"

namespace {

constexpr int kGuardMs = 60000;

// A child process; stdout into a pipe when asked. Ended (SIGTERM) and reaped when it goes.
class Child {
  public:
    Child(std::vector<std::string> argv, std::vector<std::string> env, bool readOutput) {
        int out[2] = {-1, -1};
        if (readOutput && pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The server's own chatter is not the test's.
            const int to = readOutput ? out[1] : open("/dev/null", O_WRONLY);
            dup2(to, STDOUT_FILENO);
            if (!readOutput) dup2(to, STDERR_FILENO);
            for (const auto& e : env)
                putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> args;
            for (auto& a : argv)
                args.push_back(a.data());
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
        if (readOutput) {
            close(out[1]);
            out_ = out[0];
        }
    }
    ~Child() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGTERM);
            Wait();
        }
        if (out_ >= 0) close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }

    // The next line of its output; none at its end or once the guard runs out.
    std::optional<std::string> NextLine() {
        while (true) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, kGuardMs) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            closed_ = n <= 0;
            if (closed_) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Its exit code once its output ends; -1 when it has to be ended.
    int Exit() {
        while (NextLine()) {
        }
        if (!closed_) kill(pid_, SIGTERM);
        const int code = Wait();
        return closed_ ? code : -1;
    }

  private:
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool exited_ = false;
    bool closed_ = false;
    std::string buffer_;
};

// An X server with a 1280x720 screen on a display it picks itself.
class XServer {
  public:
    XServer() {
        int fd[2];
        if (pipe(fd) != 0) return;
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fd[1]),
                                                 "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
                        std::vector<std::string>{}, false);
        close(fd[1]);
        pollfd p{fd[0], POLLIN, 0};
        char number[16] = {};
        if (poll(&p, 1, kGuardMs) > 0 && read(fd[0], number, sizeof number - 1) > 0)
            display_ = ":" + std::string(number).substr(0, std::string(number).find('\n'));
        close(fd[0]);
    }

    // Empty when the server did not start.
    const std::string& display() const { return display_; }

  private:
    std::optional<Child> server_;
    std::string display_;
};

// The game's trace lines: "scene NAME PATH" and "tap X Y".
struct TraceLine {
    std::string kind, name, path;
};

TraceLine Parse(const std::string& line) {
    std::istringstream in(line);
    TraceLine t;
    in >> t.kind >> t.name >> t.path;
    return t;
}

class WindowClickThrough : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(x_.display().empty()) << "Xvfb did not start";
        game_.emplace(
            std::vector<std::string>{VOTEBANK_WINDOW_PATH, "--data-dir", folder_.Path("save"),
                                     "--size", "1280x720", "--trace", folder_.Path("trace")},
            std::vector<std::string>{"DISPLAY=" + x_.display(), "SDL_AUDIODRIVER=dummy"}, true);
        ASSERT_TRUE(game_->started());
    }

    // The next scene the game settles in, skipping echoed taps; empty on a guard time-out.
    TraceLine NextScene() {
        while (auto line = game_->NextLine()) {
            TraceLine t = Parse(*line);
            if (t.kind == "scene") return t;
        }
        return {};
    }

    // A real click at a canvas point (origin at the centre, y up; the 1920x1080 canvas fills
    // the 1280x720 screen), then the game's echo of it or the scene it leads to.
    TraceLine Click(float x, float y) {
        const int sx = static_cast<int>(640 + x * 2 / 3), sy = static_cast<int>(360 - y * 2 / 3);
        const std::string command = "DISPLAY=" + x_.display() + " xdotool mousemove " +
                                    std::to_string(sx) + " " + std::to_string(sy) + " click 1";
        if (std::system(command.c_str()) != 0) return {};
        while (auto line = game_->NextLine()) {
            TraceLine t = Parse(*line);
            if (t.kind == "tap" || t.kind == "scene") return t;
        }
        return {};
    }

    vb::test::TempFolder folder_;
    XServer x_;
    std::optional<Child> game_;
};

TEST_F(WindowClickThrough, ClicksFromTheTitleThroughTheFirstStoryToTheStageSelectMap) {
    const TraceLine title = NextScene();
    ASSERT_EQ(title.name, "Title");
    EXPECT_TRUE(vb::test::Measure(title.path).Drawn());

    // Anywhere on the title starts; a new player's run opens with the first story.
    ASSERT_EQ(Click(0, 0).kind, "tap");
    const TraceLine story = NextScene();
    ASSERT_EQ(story.name, "DialogueScene");
    EXPECT_TRUE(vb::test::Measure(story.path).Drawn());

    // Each tap shows a line whole, then moves on; a few hundred are far more than the story has.
    TraceLine next;
    for (int taps = 0; taps < 400 && next.kind != "scene"; ++taps) {
        next = Click(0, -100);
        ASSERT_FALSE(next.kind.empty()) << "no answer to tap " << taps;
    }
    ASSERT_EQ(next.name, "StageSelect");
    EXPECT_TRUE(vb::test::Measure(next.path).Drawn());

    // The back key closes the window, and the run ends cleanly.
    const std::string escape = "DISPLAY=" + x_.display() + " xdotool key Escape";
    ASSERT_EQ(std::system(escape.c_str()), 0);
    EXPECT_EQ(game_->Exit(), 0);
}

}  // namespace

#endif
