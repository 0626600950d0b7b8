#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/Scheduler.h"
#include "platform/script/ScriptArgs.h"
#include "platform/script/ScriptError.h"

struct lua_State;
struct lua_Debug;

namespace vb {

// Runs content scripts (the opponent's turn script) in one sandboxed Lua 5.4 state.
//
// Scripts see only the safe base functions and the string, table, math and coroutine
// libraries: no io, os, package, require, load, dofile, loadfile, collectgarbage, debug,
// math.random or __gc finalizers; print goes to the log. Each resume may run a limited
// number of instructions, and the state a limited amount of memory, so a runaway script
// fails with an error instead of hanging or starving the game. Work inside the libraries
// counts against the same budget: what the allocator is asked for, and the worst case of a
// pattern match, paid before it runs.
//
// Every chunk and message handler runs as its own routine on the scheduler. A routine may
// call wait(seconds), wait_frames(n) and wait_until(condition_name), which suspend it and
// resume it on a later Tick; a bare coroutine.yield() waits for the next frame. Failures
// (syntax or run time) are logged with chunk and line, kept in LastError() and passed to
// the routine's end handler, so the game can go on without the script.
//
// Never destroy the host from inside one of its own calls; Cancel instead.
class LuaHost {
  public:
    struct Limits {
        std::size_t memory_bytes = 8u << 20;
        std::int64_t instructions_per_resume = 1'000'000;
    };
    // Names one running routine; 0 is never a live one.
    using RoutineId = std::uint64_t;
    // Called once when a routine ends by itself: error is null when it ran to its end.
    using EndHandler = std::function<void(const ScriptError* error)>;
    using HostFunction = std::function<HostReply(const std::vector<ScriptValue>& args)>;

    explicit LuaHost(Scheduler& scheduler) : LuaHost(scheduler, Limits{}) {}
    LuaHost(Scheduler& scheduler, Limits limits);
    ~LuaHost();
    LuaHost(const LuaHost&) = delete;
    LuaHost& operator=(const LuaHost&) = delete;

    // Compiles a text chunk and runs it as a routine. False on a syntax error or when the
    // chunk fails before its first wait (on_end has then been called too).
    bool Load(std::string_view code, std::string_view chunk_name, EndHandler on_end = {});

    // Starts the handler of a message as a new routine: the global function of that name,
    // or else on_message(name). 0 when it could not start (no handler, out of memory); the
    // failure is reported like a script error.
    RoutineId SendMessage(std::string_view message, EndHandler on_end = {});

    // Makes a typed C++ function a global script function. Parameters and result may be
    // bool, numbers or std::string (result also void); bad arguments raise a script error.
    template <class R, class... A>
    void Register(std::string name, std::function<R(A...)> fn) {
        RegisterRaw(name, [name, fn = std::move(fn)](const std::vector<ScriptValue>& args) {
            return ScriptArgs::Call(name, fn, args);
        });
    }
    template <class F>
    void Register(std::string name, F fn) {
        Register(std::move(name), std::function(std::move(fn)));
    }
    // The untyped form: all arguments as they came. Registering a name again replaces it.
    void RegisterRaw(const std::string& name, HostFunction fn);

    // A condition that scripts can wait for with wait_until(name).
    void RegisterCondition(const std::string& name, std::function<bool()> cond);

    // Stops a routine wherever it is; no end handler runs. A routine stopped while it is
    // inside a host function fails its next host call or wait, without a report.
    void Cancel(RoutineId id);
    void CancelAll();

    bool IsRunning(RoutineId id) const { return routines_.contains(id); }
    std::size_t RoutineCount() const { return routines_.size(); }
    // The latest failure, kept until the next one.
    const std::optional<ScriptError>& LastError() const { return last_error_; }
    std::size_t MemoryUsed() const { return memory_used_; }

  private:
    struct Routine;
    struct Function {
        LuaHost* host;
        std::string name;
        HostFunction fn;
    };

    template <class F>
    bool Protected(F&& body, ScriptError& failure);
    void OpenSandbox();
    RoutineId Spawn(lua_State* thread, int ref, int nargs, EndHandler on_end);
    RoutineId Fail(const ScriptError& error, const EndHandler& on_end);
    bool Resume(Routine& routine, int nargs);
    void Wake(RoutineId id);
    void SleepFrames(RoutineId id, std::int64_t frames);
    void Finish(Routine& routine, const ScriptError* error);
    void Release(Routine& routine);
    void Report(const ScriptError& error);
    Routine* Current() const { return running_.empty() ? nullptr : running_.back(); }
    bool Invoke(lua_State* L, const Function& function);
    int PushReply(lua_State* L) const;

    static ScriptError ErrorOf(lua_State* thread);
    static LuaHost& HostOf(lua_State* L);
    static Routine& WaitingRoutine(lua_State* L, const char* what);
    static void* Allocate(void* ud, void* ptr, std::size_t old_size, std::size_t new_size);
    // Adds to the running resume's instruction count; true once the budget is spent.
    bool Charge(double instructions);
    void ChargeAllocation(std::size_t bytes);
    static void CountHook(lua_State* L, lua_Debug* ar);
    static int RaiseBudget(lua_State* L);
    static int LuaPatternCall(lua_State* L);
    static int CallFunction(lua_State* L);
    static int RaiseCancel(lua_State* L);
    static int LuaWait(lua_State* L);
    static int LuaWaitFrames(lua_State* L);
    static int LuaWaitUntil(lua_State* L);
    static int LuaPrint(lua_State* L);
    static int LuaSetMetatable(lua_State* L);

    Scheduler& scheduler_;
    Limits limits_;
    int hook_step_;
    bool capped_ = false;  // the memory cap holds once the sandbox is set up
    std::size_t memory_used_ = 0;
    std::int64_t instructions_used_ = 0;
    lua_State* L_ = nullptr;
    RoutineId next_id_ = 1;
    std::map<RoutineId, std::unique_ptr<Routine>> routines_;
    std::vector<Routine*> running_;
    std::map<std::string, std::unique_ptr<Function>> functions_;
    std::map<std::string, std::function<bool()>, std::less<>> conditions_;
    std::optional<ScriptError> last_error_;
    // A host function's answer, kept here while the Lua stack is written.
    HostReply reply_;
};

}  // namespace vb
