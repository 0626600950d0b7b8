/*
 * Runs small Lua scripts in a host with tight limits and checks what they can reach, how they wait
 * and how they fail. A loaded chunk and a message handler both run as routines, which the
 * scheduler resumes after a wait. Scripts report back through mark(), and errors come out in three
 * places: the end handler, LastError() and the log. The tests first cover the limits on libraries,
 * instructions and memory, then waiting, errors, messages, host functions and cancelling.
 */
#include "platform/script/LuaHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace vb {
namespace {

using ::testing::HasSubstr;

// A host with a mark(name) function that records when each mark was reached.
class LuaHostTest : public ::testing::Test {
  protected:
    // One reached point of a script. Comparing whole marks checks name, time and frame together.
    struct Mark {
        std::string name;
        double time;
        std::uint64_t frame;
        bool operator==(const Mark&) const = default;
    };

    LuaHostTest() {
        host.Register("mark", [this](std::string name) {
            marks.push_back({name, scheduler.Now(), scheduler.FrameCount()});
        });
    }

    std::vector<std::string> MarkNames() const {
        std::vector<std::string> names;
        for (const Mark& m : marks)
            names.push_back(m.name);
        return names;
    }

    LogCapture log;
    Scheduler scheduler;
    // Built on the scheduler, which is therefore declared first. The limits are 1 MiB and 100,000
    // instructions for each resume, small enough for the runaway scripts below to hit them
    // quickly.
    LuaHost host{scheduler, {.memory_bytes = 1u << 20, .instructions_per_resume = 100'000}};
    std::vector<Mark> marks;
};

// The script marks the name of whatever it finds that should be absent, so a failure lists the
// exact names and an empty list means none were found. print() goes to the log, with a tab between
// its values.
TEST_F(LuaHostTest, SandboxOffersOnlySafeLibraries) {
    ASSERT_TRUE(host.Load(R"(
        local absent = {"io", "os", "package", "require", "load", "loadfile", "dofile", "debug",
                        "collectgarbage", "warn"}
        for _, name in ipairs(absent) do
            if _G[name] ~= nil then mark(name) end
        end
        if math.random or math.randomseed then mark("math.random") end
        if string.dump then mark("string.dump") end
        assert(string.format("%d", 3) == "3" and table.concat({1, 2}) == "12")
        assert(math.floor(2.5) == 2 and coroutine.wrap(function() return 1 end)() == 1)
        print("ready", 1)
    )",
                          "Sandbox"));
    EXPECT_THAT(MarkNames(), ::testing::IsEmpty());
    EXPECT_TRUE(log.Contains("ready\t1"));
}

TEST_F(LuaHostTest, FinalizersAreRefused) {
    // A __gc would run with the hook off, out of the budget's reach.
    EXPECT_FALSE(host.Load("setmetatable({}, {__gc = function() while true do end end})", "Gc"));
    // Only the finalizer is refused: the metatable with __index below still works.
    EXPECT_THAT(host.LastError()->message, HasSubstr("__gc finalizers are not allowed"));
    EXPECT_TRUE(
        host.Load("local t = setmetatable({}, {__index = {a = 1}}) assert(t.a == 1)", "Mt"));
}

// The three scripts are a bare loop, a loop that catches errors at two levels and a loop inside a
// coroutine the script made. The budget must end all of them, so neither pcall nor a new coroutine
// may give a fresh allowance.
TEST_F(LuaHostTest, InstructionBudgetStopsRunawayScripts) {
    const char* runaways[] = {
        "while true do end",
        // pcall must not swallow the budget, however deeply nested.
        ("while true do pcall(function() while true do pcall(function() while true do end end) "
         "end end) end"),
        "local co = coroutine.wrap(function() while true do end end) co()",
    };
    for (const char* code : runaways) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(host.Load(code, "Runaway"));
        EXPECT_EQ(host.LastError()->chunk, "Runaway");
        // Each script is a single line of Lua, including the one joined from two C++ strings.
        EXPECT_EQ(host.LastError()->line, 1);
        EXPECT_THAT(host.LastError()->message, HasSubstr("instruction budget exceeded"));
    }
    // A routine stopped by the budget is dropped, not kept for a later resume.
    EXPECT_EQ(host.RoutineCount(), 0u);
}

// Time spent inside library functions is no escape: big allocations, refused ones and the
// worst case of a pattern match count against the same budget, while ordinary uses pass.
TEST_F(LuaHostTest, LibraryWorkCountsAgainstTheBudget) {
    // The text holds no "b", so the two patterns try a huge number of splits before they can give
    // up. The third script asks for far more than the memory cap and swallows each refusal. The
    // fourth stays under the cap, since every string is garbage by the next turn, and only the
    // amount of work can stop it.
    const char* runaways[] = {
        R"(local s = string.rep("a", 100000) s:gsub("a*a*a*a*a*b", ""))",
        R"(local s = string.rep("a", 100000) for w in s:gmatch("a-a-b") do end)",
        R"(while true do pcall(string.rep, "x", 1e9) end)",
        R"(while true do local s = string.rep("x", 500000) end)",
    };
    for (const char* code : runaways) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(host.Load(code, "Library"));
        EXPECT_THAT(host.LastError()->message, HasSubstr("instruction budget exceeded"));
    }
    // The same functions at an ordinary size must pass: the line holds 100 threes, which add up to
    // 300.
    ASSERT_TRUE(host.Load(R"(
        local line = string.rep("3,", 100)
        local n = 0
        for d in line:gmatch("%d+") do n = n + tonumber(d) end
        assert(n == 300 and ("a,b"):gsub(",", ";") == "a;b")
        assert(line:find("3,3", 1, true) == 1 and ("x=42"):match("^(%w+)=(%d+)$") == "x")
        mark("ordinary")
    )",
                          "Ordinary"))
        << host.LastError()->Text();
    EXPECT_EQ(MarkNames(), std::vector<std::string>{"ordinary"});
}

TEST_F(LuaHostTest, BudgetIsPerResume) {
    // 20 resumes of about 50,000 instructions each: more than the budget in all, never in one.
    bool ended = false;
    // The loops make 20 * 12,000 = 240,000 turns in all, well past 100,000, so the script can
    // finish only if each wait starts a new budget. The end handler gets a null error when a
    // routine ends normally.
    ASSERT_TRUE(host.Load(R"(
        for i = 1, 20 do
            for j = 1, 12000 do end
            wait_frames(1)
        end
        mark("done")
    )",
                          "Slow", [&](const ScriptError* error) { ended = !error; }));
    scheduler.RunFor(1.0);
    EXPECT_TRUE(ended);
    EXPECT_EQ(MarkNames(), std::vector<std::string>{"done"});
}

// The first two bombs leave nothing reachable behind. The third fills a global, so its memory
// stays in use after the error and the host has to go on working close to its cap.
TEST_F(LuaHostTest, MemoryCapStopsTableBombAndHostGoesOn) {
    const char* bombs[] = {
        "local t = {} while true do t[#t + 1] = {} end",
        "local s = string.rep('x', 64 * 1024 * 1024)",
        "big = {} while true do big[#big + 1] = string.rep('x', 1000) end",  // held by a global
    };
    for (const char* code : bombs) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(host.Load(code, "Bomb"));
        EXPECT_THAT(host.LastError()->message, HasSubstr("not enough memory"));
        EXPECT_LE(host.MemoryUsed(), 1u << 20);
    }
    // Dropping the global lets the table be collected. This short chunk must itself still load
    // while memory is nearly full.
    ASSERT_TRUE(host.Load("big = nil", "Free"));
    ASSERT_TRUE(host.Load("function OpponentsTurn() mark('turn') end", "Turn"));
    host.SendMessage("OpponentsTurn");
    EXPECT_EQ(MarkNames(), std::vector<std::string>{"turn"});
}

TEST_F(LuaHostTest, HostCallsFailCleanlyWhenMemoryIsFull) {
    // Past the cap even the host's own calls into the state fail, and must not panic.
    LuaHost full(scheduler, {.memory_bytes = 1});
    full.Register("mark", [] {});
    EXPECT_FALSE(full.Load("mark()", "Full"));
    // Failure to start gives id 0, the same as for a message without a handler.
    EXPECT_EQ(full.SendMessage("OpponentsTurn"), 0u);
    EXPECT_THAT(full.LastError()->message, HasSubstr("not enough memory"));
    EXPECT_EQ(log.Count("Script error: not enough memory"), 2u);
}

// The ticks are 0.125 seconds, which is exact in binary, so the times can be compared for
// equality.
TEST_F(LuaHostTest, WaitsResumeAtTheRightVirtualTime) {
    bool settled = false;
    host.RegisterCondition("dice_settled", [&] { return settled; });
    ASSERT_TRUE(host.Load(R"(
        function OpponentsTurn()
            mark("start")
            wait(0.5)
            mark("after 0.5 s")
            wait_frames(3)
            mark("after 3 frames")
            wait_until("dice_settled")
            mark("settled")
            wait_until("dice_settled")  -- already true: goes on at once
            wait_frames(0)
            coroutine.yield()           -- one frame
            mark("yielded")
        end
    )",
                          "Turn"));
    scheduler.Tick(0.125);  // the turn starts at 0.125 s, frame 1
    const LuaHost::RoutineId id = host.SendMessage("OpponentsTurn");
    EXPECT_TRUE(host.IsRunning(id));
    // Ten ticks bring the clock to 1.375 seconds, frame 11. By then the script has passed its
    // first two waits and stands at the condition, which stays false until the line after the
    // loop.
    for (int i = 0; i < 10; ++i)
        scheduler.Tick(0.125);
    settled = true;
    scheduler.Tick(0.125);
    scheduler.Tick(0.125);
    // Starting at 0.125, the wait of 0.5 seconds ends at 0.625, frame 5, and three frames more
    // give frame 8. The condition is seen at frame 12. The second wait_until and wait_frames(0)
    // take no time, so only the bare yield costs a frame and the last mark is at 13.
    EXPECT_EQ(marks, (std::vector<Mark>{{"start", 0.125, 1},
                                        {"after 0.5 s", 0.625, 5},
                                        {"after 3 frames", 1.0, 8},
                                        {"settled", 1.5, 12},
                                        {"yielded", 1.625, 13}}));
    EXPECT_FALSE(host.IsRunning(id));
}

// Covers errors from the parser, from running code, from error() with text and with a table, and
// from wrong use of the waits. Lines count from 1 within the chunk, so the leading newlines in
// some cases show that the line is really tracked.
TEST_F(LuaHostTest, ErrorsNameChunkAndLine) {
    struct Case {
        const char* code;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"local a = 1\nlocal b = = 2", 2, "unexpected symbol near '='"},
        {"\n\nlocal x = nil\nx.y = 1", 4, "attempt to index a nil value (local 'x')"},
        {"error('plain')", 1, "plain"},
        {"local t = {}\nerror(t)", 2, "(error object is a table value)"},
        {"\nwait(-1)", 2, "bad argument #1 to 'wait' (seconds must be 0 or more)"},
        {"\n\nwait_until('nothing')", 3, "wait_until: no condition named 'nothing'"},
        {"coroutine.wrap(function()\n wait(1) end)()", 2,
         "wait can only be called by a script routine, not in a coroutine it made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The log is compared as a whole below, so lines from the case before must go.
        log.Clear();
        std::optional<ScriptError> seen;
        // The error handler runs inside Load() here, before it returns false, because every case
        // fails before its first wait.
        EXPECT_FALSE(
            host.Load(c.code, "Scripts/Opponent", [&](const ScriptError* e) { seen = *e; }));
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->chunk, "Scripts/Opponent");
        EXPECT_EQ(seen->line, c.line);
        EXPECT_EQ(seen->message, c.message);
        // Each error is logged exactly once, with the same text the handler gets.
        EXPECT_EQ(log.texts(), std::vector<std::string>{"Script error: " + seen->Text()});
    }
}

TEST_F(LuaHostTest, ErrorAfterWaitReachesEndHandler) {
    ASSERT_TRUE(host.Load("function OpponentsTurn()\n wait(1)\n roll_dice()\nend", "Turn"));
    std::optional<ScriptError> error;
    host.SendMessage("OpponentsTurn", [&](const ScriptError* e) { error = *e; });
    scheduler.RunFor(1.5);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Text(), "Turn:3: attempt to call a nil value (global 'roll_dice')");
    EXPECT_EQ(host.LastError()->Text(), error->Text());
    EXPECT_EQ(host.RoutineCount(), 0u);
}

// on_message gets the name of a message that has no function of its own. Once OpponentsTurn is
// defined it is called instead, and on_message does not see that message.
TEST_F(LuaHostTest, MessagesFindTheirHandler) {
    ASSERT_TRUE(host.Load("function on_message(name) mark('any ' .. name) end", "Any"));
    host.SendMessage("Other");
    ASSERT_TRUE(host.Load("function OpponentsTurn() mark('turn') end", "Turn"));
    host.SendMessage("OpponentsTurn");
    EXPECT_EQ(MarkNames(), (std::vector<std::string>{"any Other", "turn"}));

    LuaHost empty(scheduler);
    std::optional<ScriptError> seen;
    // With neither kind of handler no routine starts: the id is 0, and the end handler is told
    // before the call returns. This error has no chunk or line, so its text is the message alone.
    EXPECT_EQ(empty.SendMessage("OpponentsTurn", [&](const ScriptError* e) { seen = *e; }), 0u);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->Text(), "no handler for message 'OpponentsTurn'");
}

TEST_F(LuaHostTest, HostFunctionsMarshalArguments) {
    // The C++ parameter types decide which Lua values are accepted, and the messages below name
    // the argument's position and the expected type.
    host.Register("add", [](int a, double b) { return a + b; });
    host.Register("greet", [](std::string who, bool loud) { return (loud ? "HI " : "hi ") + who; });
    host.Register("ready", [] { return true; });
    // A raw function receives whatever was passed, nil included, so it can count its arguments.
    // Its reply is a double, yet a whole number reaches the script as a Lua integer.
    host.RegisterRaw("count", [](const std::vector<ScriptValue>& args) {
        return HostReply{static_cast<double>(args.size()), {}};
    });
    ASSERT_TRUE(host.Load(R"(
        assert(add(2, 0.5) == 2.5)
        assert(greet("Sid", true) == "HI Sid")
        assert(ready() == true)
        assert(count(nil, 1, "x") == 3 and math.type(count()) == "integer")
    )",
                          "Calls"));
    // An int parameter refuses both 1.5, which is not whole, and 2^40, which does not fit, instead
    // of cutting them. A missing argument is reported as "no value", and a table is refused even
    // by the raw function.
    const std::pair<const char*, const char*> bad[] = {
        {"add(1, 'x')", "bad argument #2 to 'add' (number expected, got string)"},
        {"add(1.5, 1)", "bad argument #1 to 'add' (integer expected, got number)"},
        {"add(2^40, 1)", "bad argument #1 to 'add' (integer expected, got number)"},
        {"greet('Sid')", "bad argument #2 to 'greet' (boolean expected, got no value)"},
        {"count({})", "bad argument #1 to 'count' (a table can't be passed)"},
    };
    for (const auto& [code, message] : bad) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(host.Load(code, "Bad"));
        EXPECT_EQ(host.LastError()->Text(), std::string("Bad:1: ") + message);
    }
}

// The cancel comes at 0.5 seconds, halfway through the wait, and the clock then runs past the time
// it would have ended. A cancelled routine is not an error: its end handler is not called and
// LastError() stays empty.
TEST_F(LuaHostTest, CancelMidWaitStopsSilently) {
    ASSERT_TRUE(host.Load("function OpponentsTurn() wait(1) mark('late') end", "Turn"));
    bool ended = false;
    const LuaHost::RoutineId id = host.SendMessage("OpponentsTurn", [&](auto) { ended = true; });
    scheduler.RunFor(0.5);
    host.Cancel(id);
    scheduler.RunFor(2);
    EXPECT_FALSE(host.IsRunning(id));
    EXPECT_TRUE(marks.empty());
    EXPECT_FALSE(ended);
    EXPECT_FALSE(host.LastError());
}

TEST_F(LuaHostTest, CancelFromInsideAHostCallEndsTheRoutineAtItsNextCall) {
    // The stage ends while the script is rolling the dice.
    host.Register("roll_dice", [this] { host.CancelAll(); });
    // mark() is that next call and ends the routine without recording anything. If pcall could
    // catch this, the script would carry on to its wait and the last mark. Ending this way writes
    // nothing to the log.
    ASSERT_TRUE(host.Load(R"(
        function OpponentsTurn()
            roll_dice()
            local ok = pcall(mark, "after roll")  -- fails quietly, even under pcall
            wait(1)
            mark("never")
        end
    )",
                          "Turn"));
    const LuaHost::RoutineId id = host.SendMessage("OpponentsTurn");
    scheduler.RunFor(2);
    EXPECT_FALSE(host.IsRunning(id));
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LuaHostTest, DestroyingTheHostDropsItsPendingWaits) {
    {
        LuaHost short_lived(scheduler);
        // Top-level code may wait too: Load() returns true while the chunk is asleep, and the
        // chunk counts as a routine.
        ASSERT_TRUE(short_lived.Load("wait(1) print('never')", "Gone"));
        EXPECT_EQ(short_lived.RoutineCount(), 1u);
    }
    // The scheduler outlives the host and runs past the time of the wait. The host must have taken
    // its wait back, or the scheduler would call into a destroyed object.
    scheduler.RunFor(2);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace vb
