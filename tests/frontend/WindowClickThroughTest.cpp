// Plays the game as a person would: the window program started as the README's first command
// starts it, on an X server of its own, with real X input (xdotool) clicking through the
// title, the first story and, in the longer run, all of Stage0 back to the map. It waits on
// what the game writes, never on time: the generous bounds only keep a broken run from
// hanging.
#ifdef VOTEBANK_XVFB_RUN

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// A button the game listed at a rest: its centre in window points, its node, its text.
struct Pressable {
    int x = 0, y = 0;
    std::string path, label;
};

bool Named(const Pressable& b, const std::string& part) {
    return b.path.find(part) != std::string::npos;
}

// What a new player presses among the buttons in reach: whatever a lesson waits on, yes to
// each question, the penalty taken as it is, the next line, the roll, the first way at a fork, the
// first level offered, the stage to play; the only button there when nothing else is. Never what
// leaves the game or only looks around (the end and settings buttons, a portrait's card, the map
// view, the board's scroll view, the turn log, closing a panel).
const Pressable* Choose(const std::vector<Pressable>& buttons) {
    static const std::vector<std::string> kNever{"EndBtn",   "SettingsBtn",       "Head",
                                                 "MapBtn",   "SceneScrollDetect", "CloseBtn",
                                                 "StoryTab", "AbilityBtn",        "TurnLogBtn"};
    static const std::vector<std::string> kWanted{
        "Tutorial", "ConfirmBtn", "AcceptBtn",    "ClickDetection", "RollDiceBtn", "DirectionBtn",
        "LevelBtn", "StartBtn",   "StageBtn/Btn", "YesBtn",         "CancelBtn",   "ScrollLeft"};
    std::vector<const Pressable*> allowed;
    for (const Pressable& b : buttons) {
        const std::string last = b.path.substr(b.path.rfind('/') + 1);
        if (std::none_of(kNever.begin(), kNever.end(),
                         [&](const std::string& n) { return last.find(n) != last.npos; }))
            allowed.push_back(&b);
    }
    for (const std::string& wanted : kWanted)
        for (const Pressable* b : allowed)
            if (Named(*b, wanted)) return b;
    return allowed.size() == 1 ? allowed.front() : nullptr;
}

class WindowClickThrough : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(x_.display().empty()) << "Xvfb did not start"; }

    // The game from a fresh data folder, with these options besides.
    void Start(std::vector<std::string> options = {}) {
        std::vector<std::string> argv{
            VOTEBANK_WINDOW_PATH, "--data-dir", folder_.Path("save"), "--size",
            "1280x720",           "--trace",    folder_.Path("trace")};
        argv.insert(argv.end(), options.begin(), options.end());
        game_.emplace(argv,
                      std::vector<std::string>{"DISPLAY=" + x_.display(), "SDL_AUDIODRIVER=dummy"},
                      true);
        ASSERT_TRUE(game_->started());
    }

    // The buttons of a rest whose first line was read; false when the output ends first.
    bool ReadRest(const TraceLine& rest, std::vector<Pressable>& buttons) {
        buttons.clear();
        for (int n = std::stoi(rest.name); n > 0; --n) {
            const auto line = game_->NextLine();
            if (!line) return false;
            const auto tab = line->find('\t');
            std::istringstream in(line->substr(0, tab));
            std::string kind;
            Pressable b;
            in >> kind >> b.x >> b.y >> b.path;
            b.label = tab == std::string::npos ? "" : line->substr(tab + 1);
            buttons.push_back(b);
        }
        return true;
    }

    // A real click at a window point.
    bool ClickAt(int x, int y) {
        const std::string command = "DISPLAY=" + x_.display() + " xdotool mousemove " +
                                    std::to_string(x) + " " + std::to_string(y) + " click 1";
        return std::system(command.c_str()) == 0;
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
    Start();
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

// The lessons every first play of Stage0 teaches, as the save records them: the countdown,
// popularity, money, the roll, occupying a vote bank and a core's route record.
const std::vector<int> kFirstLessons{0, 1, 2, 4, 8, 14};

// A new player's first stage, clicked through at eight times the game's pace: only buttons
// the game lists as pressable where they are shown, each at its centre, chosen as a player
// would, from the title to Stage0's voting result and back to the map.
TEST_F(WindowClickThrough, PlaysFromTheTitleThroughStage0ToItsVotingResultAndBackToTheMap) {
    Start({"--speed", "8", "--seed", "1"});
    std::vector<std::string> scenes;
    bool voted = false;
    std::vector<Pressable> buttons;
    for (int presses = 0; presses < 3000;) {
        const auto line = game_->NextLine();
        ASSERT_TRUE(line) << "no answer after " << presses << " presses in "
                          << (scenes.empty() ? "no scene" : scenes.back());
        const TraceLine t = Parse(*line);
        if (t.kind == "scene") {
            scenes.push_back(t.name);
            if (t.name == "StageSelect" && voted) break;
        }
        if (t.kind != "rest") continue;
        ASSERT_TRUE(ReadRest(t, buttons));
        const Pressable* b = Choose(buttons);
        if (b == nullptr) continue;  // the game is busy with something of its own
        voted = voted || Named(*b, "VotingResultPanel");
        ASSERT_TRUE(ClickAt(b->x, b->y));
        ++presses;
    }
    EXPECT_TRUE(voted);
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "StageSelect");
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Stage0"), scenes.end());

    const std::string escape = "DISPLAY=" + x_.display() + " xdotool key Escape";
    ASSERT_EQ(std::system(escape.c_str()), 0);
    EXPECT_EQ(game_->Exit(), 0);
    std::ifstream saved(folder_.Path("save/UserData"));
    const auto user = nlohmann::json::parse(saved, nullptr, false);
    ASSERT_FALSE(user.is_discarded());
    const auto record = user["_tutorial_record"].get<std::vector<int>>();
    for (int lesson : kFirstLessons)
        EXPECT_NE(std::find(record.begin(), record.end(), lesson), record.end()) << lesson;
}

}  // namespace

#endif
