#include "platform/script/LuaHost.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <new>
#include <type_traits>

#include <lua.hpp>

#include "platform/log/Log.h"

// Lua reports errors by longjmp. Every function below that calls a Lua function able to
// raise keeps only trivially destructible locals while it does, so no C++ object is ever
// skipped over; C++ values that must survive a raise live in the host.

namespace vb {

namespace {

// How many instructions pass between two looks at the budget.
constexpr std::int64_t kHookStep = 1000;
// Work done inside library functions is charged to the instruction budget too: one
// instruction for so many bytes asked of the allocator, and for so many steps a pattern
// match may take at worst.
constexpr double kBytesPerInstruction = 64;
constexpr double kPatternStepsPerInstruction = 10;
// The string functions that match patterns, each wrapped to pay its worst case first.
constexpr const char* kPatternFunctions[] = {"find", "match", "gmatch", "gsub"};

// Where the single-character class at i of a pattern ends.
std::size_t ClassEnd(std::string_view p, std::size_t i) {
    if (p[i] == '%') return i + 2;
    if (p[i] != '[') return i + 1;
    ++i;
    if (i < p.size() && p[i] == '^') ++i;
    if (i < p.size()) ++i;  // a ']' first is a member of the set
    while (i < p.size() && p[i] != ']')
        i += p[i] == '%' ? 2 : 1;
    return i + 1;
}

// The items of a pattern that may match a run of characters (x*, x+, x-, %b, a back
// reference): each one multiplies what a match can take by the subject's length.
int RepeatingItems(std::string_view p) {
    int items = 0;
    std::size_t i = 0;
    while (i < p.size()) {
        const char next = i + 1 < p.size() ? p[i + 1] : '\0';
        if (p[i] == '%' && next == 'b') {
            ++items;
            i += 4;
        } else if (p[i] == '%' && (next == 'f' || (next >= '0' && next <= '9'))) {
            if (next != 'f') ++items;
            i += 2;
        } else if (p[i] == '(' || p[i] == ')') {
            ++i;
        } else {
            i = ClassEnd(p, i);
            if (i < p.size() && (p[i] == '*' || p[i] == '+' || p[i] == '-')) {
                ++items;
                ++i;
            }
        }
    }
    return items;
}

void ClearField(lua_State* L, const char* table, const char* field) {
    lua_getglobal(L, table);
    lua_pushnil(L);
    lua_setfield(L, -2, field);
    lua_pop(L, 1);
}

// The base, string, table, math and coroutine libraries, less what reaches outside the
// state or around the game's random generator (the only one, so that seeds replay).
void OpenSafeLibraries(lua_State* L) {
    const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},
                             {LUA_STRLIBNAME, luaopen_string},
                             {LUA_TABLIBNAME, luaopen_table},
                             {LUA_MATHLIBNAME, luaopen_math},
                             {LUA_COLIBNAME, luaopen_coroutine}};
    for (const luaL_Reg& lib : libs) {
        luaL_requiref(L, lib.name, lib.func, 1);
        lua_pop(L, 1);
    }
    for (const char* name : {"collectgarbage", "dofile", "loadfile", "load", "require", "warn"}) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    ClearField(L, LUA_MATHLIBNAME, "random");
    ClearField(L, LUA_MATHLIBNAME, "randomseed");
    ClearField(L, LUA_STRLIBNAME, "dump");
}

}  // namespace

// The record of one script coroutine, kept from Spawn until Release.
struct LuaHost::Routine {
    RoutineId id;
    lua_State* thread;
    int ref;  // keeps the thread alive in the registry
    EndHandler on_end;
    // 0 means nothing is booked. Resume relies on this to tell a bare yield from a wait function.
    Scheduler::Handle wait = 0;
    bool running = false;
    bool cancelled = false;
};

// The hook step is the smaller of kHookStep and the limit, but at least 1: a limit of 300 gives
// 300, a limit of 0 gives 1.
LuaHost::LuaHost(Scheduler& scheduler, Limits limits)
    : scheduler_(scheduler),
      limits_(limits),
      hook_step_(static_cast<int>(
          std::clamp<std::int64_t>(limits.instructions_per_resume, 1, kHookStep))) {
    // The host is the allocator's user data, which HostOf reads back, so it must keep its address
    // while the state lives.
    L_ = lua_newstate(&LuaHost::Allocate, this);
    if (!L_) throw std::bad_alloc();
    OpenSandbox();
}

LuaHost::~LuaHost() {
    // The booked callbacks point to this host and the scheduler can outlive it, so they are
    // cancelled first. The end handlers are not called.
    for (const auto& [id, routine] : routines_)
        scheduler_.Cancel(routine->wait);
    // Closing frees memory through Allocate, which still updates this host's count.
    lua_close(L_);
}

// Runs body(L) on the main state inside lua_pcall, so that running out of memory there is a
// reported failure instead of a panic.
template <class F>
bool LuaHost::Protected(F&& body, ScriptError& failure) {
    using Body = std::remove_reference_t<F>;
    // A C function without upvalues and a light userdata take no Lua memory, so these two pushes
    // cannot raise outside lua_pcall.
    lua_pushcfunction(L_, [](lua_State* L) -> int {
        Body& run = *static_cast<Body*>(lua_touserdata(L, 1));
        // The body starts with an empty stack, so its first push is at index 1; SendMessage
        // depends on that.
        lua_settop(L, 0);
        return run(L);
    });
    lua_pushlightuserdata(L_, &body);
    if (lua_pcall(L_, 1, 0, 0) == LUA_OK) return true;
    // The text is copied before the pop, after which Lua may collect the string.
    failure = {"", 0, lua_type(L_, -1) == LUA_TSTRING ? lua_tostring(L_, -1) : "error"};
    lua_pop(L_, 1);
    return false;
}

void LuaHost::OpenSandbox() {
    ScriptError failure;
    const bool opened = Protected(
        [](lua_State* L) {
            OpenSafeLibraries(L);
            lua_getglobal(L, "setmetatable");
            lua_pushcclosure(L, LuaSetMetatable, 1);
            lua_setglobal(L, "setmetatable");
            lua_register(L, "print", LuaPrint);
            lua_register(L, "wait", LuaWait);
            lua_register(L, "wait_frames", LuaWaitFrames);
            lua_register(L, "wait_until", LuaWaitUntil);
            lua_getglobal(L, LUA_STRLIBNAME);
            for (const char* name : kPatternFunctions) {
                lua_getfield(L, -1, name);
                lua_pushcclosure(L, LuaPatternCall, 1);
                lua_setfield(L, -2, name);
            }
            lua_pop(L, 1);
            return 0;
        },
        failure);
    if (!opened) throw std::bad_alloc();
    // Threads made later inherit the hook.
    lua_sethook(L_, CountHook, LUA_MASKCOUNT, hook_step_);
    capped_ = true;
}

// Compiles the code and runs it at once up to its first wait. Answers false on a syntax error or
// when that first stretch fails, and true when the routine has ended or is waiting.
bool LuaHost::Load(std::string_view code, std::string_view chunk_name, EndHandler on_end) {
    // The "@" marks the name as a file name, so Lua's messages begin with "name:line:" instead of
    // quoting the source.
    const std::string name = "@" + std::string(chunk_name);
    lua_State* thread = nullptr;
    int ref = LUA_NOREF;
    std::string syntax;
    ScriptError failure;
    const bool ok = Protected(
        [&](lua_State* L) {
            // Mode "t" takes source text only and refuses precompiled chunks.
            if (luaL_loadbufferx(L, code.data(), code.size(), name.c_str(), "t") != LUA_OK) {
                syntax.assign(lua_tostring(L, -1));
                return 0;
            }
            thread = lua_newthread(L);
            // luaL_ref pops the thread, which leaves the compiled function on top for lua_xmove.
            // Without the reference the collector could free the thread.
            ref = luaL_ref(L, LUA_REGISTRYINDEX);
            lua_xmove(L, thread, 1);
            return 0;
        },
        failure);
    if (!ok) return Fail(failure, on_end);
    if (!thread) {
        if (!ScriptError::SplitPosition(syntax, failure)) {
            failure = {std::string(chunk_name), 0, syntax};
        }
        return Fail(failure, on_end);
    }
    return Spawn(thread, ref, 0, std::move(on_end)) != 0;
}

// A global function named like the message is preferred and gets no argument; otherwise on_message
// gets the message. "go" thus runs go() or on_message("go"). Answers 0 when there is no handler or
// it fails before its first wait.
LuaHost::RoutineId LuaHost::SendMessage(std::string_view message, EndHandler on_end) {
    lua_State* thread = nullptr;
    int ref = LUA_NOREF;
    int nargs = 0;
    ScriptError failure;
    // Raw lookups: a script's metatable on _G has no say in which handler runs.
    const bool ok = Protected(
        [&](lua_State* L) {
            lua_pushglobaltable(L);
            lua_pushlstring(L, message.data(), message.size());
            if (lua_rawget(L, 1) != LUA_TFUNCTION) {
                lua_pop(L, 1);
                lua_pushliteral(L, "on_message");
                if (lua_rawget(L, 1) != LUA_TFUNCTION) return 0;
                lua_pushlstring(L, message.data(), message.size());
                nargs = 1;
            }
            thread = lua_newthread(L);
            ref = luaL_ref(L, LUA_REGISTRYINDEX);
            // Moves the handler and its argument, if any; Resume must be given the same nargs.
            lua_xmove(L, thread, 1 + nargs);
            return 0;
        },
        failure);
    if (ok && !thread) failure.message = fmt::format("no handler for message '{}'", message);
    if (!ok || !thread) return Fail(failure, on_end);
    return Spawn(thread, ref, nargs, std::move(on_end));
}

// The Lua closure holds a plain pointer to the Function, so that object keeps its address.
// Registering a name again only swaps fn, and a closure a script saved earlier then calls the new
// one.
void LuaHost::RegisterRaw(const std::string& name, HostFunction fn) {
    auto& slot = functions_[name];
    if (slot) {
        slot->fn = std::move(fn);
    } else {
        slot = std::make_unique<Function>(Function{this, name, std::move(fn)});
    }
    Function* function = slot.get();
    ScriptError failure;
    const bool ok = Protected(
        [function](lua_State* L) {
            lua_pushlightuserdata(L, function);
            lua_pushcclosure(L, CallFunction, 1);
            lua_setglobal(L, function->name.c_str());
            return 0;
        },
        failure);
    if (!ok) Report(failure);
}

void LuaHost::RegisterCondition(const std::string& name, std::function<bool()> cond) {
    conditions_[name] = std::move(cond);
}

void LuaHost::Cancel(RoutineId id) {
    const auto it = routines_.find(id);
    if (it == routines_.end()) return;
    Routine& routine = *it->second;
    // A running routine is still inside lua_resume, so its record must stay until Resume sees this
    // flag.
    routine.cancelled = true;
    // A running one is let go when it next stops.
    if (!routine.running) Release(routine);
}

void LuaHost::CancelAll() {
    // Cancel can erase from routines_, which would break a loop over the map itself.
    std::vector<RoutineId> ids;
    for (const auto& [id, routine] : routines_)
        ids.push_back(id);
    for (RoutineId id : ids)
        Cancel(id);
}

// The routine may end and be erased inside Resume, so the answer uses the local id and not the
// record. 0 stands for failure.
LuaHost::RoutineId LuaHost::Spawn(lua_State* thread, int ref, int nargs, EndHandler on_end) {
    const RoutineId id = next_id_++;
    auto routine = std::make_unique<Routine>(Routine{id, thread, ref, std::move(on_end)});
    Routine& started = *routine;
    routines_.emplace(id, std::move(routine));
    return Resume(started, nargs) ? id : 0;
}

// Handles errors that come before there is a routine, so that on_end still hears of them.
LuaHost::RoutineId LuaHost::Fail(const ScriptError& error, const EndHandler& on_end) {
    Report(error);
    if (on_end) on_end(&error);
    return 0;
}

// Runs the routine up to its next wait or its end; false when it failed.
bool LuaHost::Resume(Routine& routine, int nargs) {
    // A host function can start a routine while another runs; the outer thread is then passed as
    // the resumer.
    lua_State* from = running_.empty() ? L_ : running_.back()->thread;
    // Only the outermost resume gets a fresh budget. Nested routines spend from the same one, so
    // starting each other gains them nothing.
    if (running_.empty()) instructions_used_ = 0;
    lua_sethook(routine.thread, CountHook, LUA_MASKCOUNT, hook_step_);
    routine.running = true;
    running_.push_back(&routine);
    int results = 0;
    const int status = lua_resume(routine.thread, from, nargs, &results);
    running_.pop_back();
    routine.running = false;
    // Tested before the status, because a cancelled routine may have yielded, ended or raised. In
    // each case it goes without a report and without on_end.
    if (routine.cancelled) {
        Release(routine);
        return true;
    }
    if (status == LUA_YIELD) {
        // Yielded values, as from coroutine.yield(1, 2), must be off the stack before the next
        // resume.
        lua_pop(routine.thread, results);
        // A bare coroutine.yield() waits for the next frame.
        if (routine.wait == 0) {
            routine.wait = scheduler_.NextFrame([this, id = routine.id] { Wake(id); });
        }
        return true;
    }
    if (status == LUA_OK) {
        Finish(routine, nullptr);
        return true;
    }
    // The error is read from the thread's stack, so this must come before Finish lets the thread
    // go.
    const ScriptError error = ErrorOf(routine.thread);
    Report(error);
    Finish(routine, &error);
    return false;
}

void LuaHost::Wake(RoutineId id) {
    const auto it = routines_.find(id);
    if (it == routines_.end()) return;
    // The handle is spent. If it stayed set, Resume would take a later bare yield for a booked
    // wait and never wake the routine.
    it->second->wait = 0;
    Resume(*it->second, 0);
}

// Books one frame at a time. For 3 frames the first callback books 2 more, the second books 1 and
// the third wakes the routine. Each step stores its new handle, so Release can cancel the wait at
// any point.
void LuaHost::SleepFrames(RoutineId id, std::int64_t frames) {
    const auto it = routines_.find(id);
    if (it == routines_.end()) return;
    it->second->wait = scheduler_.NextFrame([this, id, frames] {
        if (frames > 1) {
            SleepFrames(id, frames - 1);
        } else {
            Wake(id);
        }
    });
}

void LuaHost::Finish(Routine& routine, const ScriptError* error) {
    // The handler is moved out because Release destroys the routine, and it is called last, when
    // it may start or cancel others.
    const EndHandler on_end = std::move(routine.on_end);
    Release(routine);
    if (on_end) on_end(error);
}

// The reference is dead after this call, so callers must not use it again. Without its registry
// entry the Lua thread can be collected.
void LuaHost::Release(Routine& routine) {
    scheduler_.Cancel(routine.wait);
    luaL_unref(L_, LUA_REGISTRYINDEX, routine.ref);
    routines_.erase(routine.id);
}

void LuaHost::Report(const ScriptError& error) {
    Log::Errorf("Script error: {}", error.Text());
    last_error_ = error;
}

// The error a dead thread left on its stack. Its frames are still there, so a message
// without a position gets the innermost line that was running.
ScriptError LuaHost::ErrorOf(lua_State* thread) {
    ScriptError error;
    // The type is tested first because lua_tostring also converts numbers: error(5) is reported as
    // a number value.
    const char* text = lua_type(thread, -1) == LUA_TSTRING ? lua_tostring(thread, -1) : nullptr;
    if (text && ScriptError::SplitPosition(text, error)) return error;
    error.message =
        text ? text : fmt::format("(error object is a {} value)", luaL_typename(thread, -1));
    lua_Debug ar;
    for (int level = 0; lua_getstack(thread, level, &ar); ++level) {
        lua_getinfo(thread, "Sl", &ar);
        // C functions have no current line and are passed over.
        if (ar.currentline > 0) {
            error.chunk = ar.short_src;
            error.line = ar.currentline;
            break;
        }
    }
    return error;
}

LuaHost& LuaHost::HostOf(lua_State* L) {
    void* host = nullptr;
    lua_getallocf(L, &host);
    return *static_cast<LuaHost*>(host);
}

// The routine that called a wait; raises unless the caller is that routine's own thread.
LuaHost::Routine& LuaHost::WaitingRoutine(lua_State* L, const char* what) {
    Routine* routine = HostOf(L).Current();
    // A cancelled routine must not book another wait.
    if (routine && routine->cancelled) RaiseCancel(L);
    // A yield in a coroutine the script made returns to the script, not to Resume, so the wait
    // would not stop the routine.
    if (!routine || routine->thread != L) {
        luaL_error(L, "%s can only be called by a script routine, not in a coroutine it made",
                   what);
    }
    return *routine;
}

void* LuaHost::Allocate(void* ud, void* ptr, std::size_t old_size, std::size_t new_size) {
    LuaHost& host = *static_cast<LuaHost*>(ud);
    const std::size_t held = ptr ? old_size : 0;
    if (new_size == 0) {
        std::free(ptr);
        host.memory_used_ -= held;
        return nullptr;
    }
    const std::size_t total = host.memory_used_ - held + new_size;
    const bool refused = host.capped_ && new_size > held && total > host.limits_.memory_bytes;
    // A refusal costs a full collection of what is held before the script hears of it.
    if (new_size > held)
        host.ChargeAllocation(refused ? std::max(new_size, host.memory_used_) : new_size - held);
    if (refused) return nullptr;
    void* moved = std::realloc(ptr, new_size);
    if (moved) host.memory_used_ = total;
    return moved;
}

// The allocator cannot raise an error; the routine's next instruction does.
void LuaHost::ChargeAllocation(std::size_t bytes) {
    Routine* routine = Current();
    if (!capped_ || routine == nullptr) return;
    if (Charge(static_cast<double>(bytes) / kBytesPerInstruction))
        lua_sethook(routine->thread, CountHook, LUA_MASKCOUNT, 1);
}

bool LuaHost::Charge(double instructions) {
    // Enough to pass the limit and no more, so the count never overflows.
    const double room = static_cast<double>(limits_.instructions_per_resume - instructions_used_);
    instructions_used_ +=
        static_cast<std::int64_t>(std::clamp(instructions, 0.0, std::max(room + 1, 0.0)));
    return instructions_used_ > limits_.instructions_per_resume;
}

void LuaHost::CountHook(lua_State* L, lua_Debug*) {
    if (HostOf(L).Charge(static_cast<double>(HostOf(L).hook_step_))) RaiseBudget(L);
}

int LuaHost::RaiseBudget(lua_State* L) {
    // From now on every instruction fails, so a pcall in the script cannot swallow this.
    lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
    luaL_where(L, 0);
    lua_pushfstring(L, "instruction budget exceeded (%I instructions without a wait)",
                    static_cast<LUAI_UACINT>(HostOf(L).limits_.instructions_per_resume));
    lua_concat(L, 2);
    return lua_error(L);
}

// A pattern function pays for the most its match can take before it runs: the subject's
// length to the power of the pattern's repeating items, once more for each start.
int LuaHost::LuaPatternCall(lua_State* L) {
    std::size_t length = 0, size = 0;
    luaL_checklstring(L, 1, &length);
    const char* pattern = luaL_checklstring(L, 2, &size);
    const bool plain = lua_gettop(L) >= 4 && lua_toboolean(L, 4);
    const int items = plain ? 0 : RepeatingItems(std::string_view(pattern, size));
    const double steps =
        std::pow(static_cast<double>(length) + 1, items + 1) * (static_cast<double>(size) + 1);
    if (HostOf(L).Current() != nullptr && HostOf(L).Charge(steps / kPatternStepsPerInstruction))
        return RaiseBudget(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

int LuaHost::CallFunction(lua_State* L) {
    const Function& function =
        *static_cast<const Function*>(lua_touserdata(L, lua_upvalueindex(1)));
    LuaHost& host = *function.host;
    if (host.Current() && host.Current()->cancelled) return RaiseCancel(L);
    // Invoke has returned by now, so its C++ locals are gone before luaL_error jumps; the text
    // lives in reply_.
    if (!host.Invoke(L, function)) return luaL_error(L, "%s", host.reply_.error.c_str());
    return host.PushReply(L);
}

// Reads the arguments and calls the function; the answer goes to reply_.
bool LuaHost::Invoke(lua_State* L, const Function& function) {
    std::vector<ScriptValue> args;
    const int count = lua_gettop(L);
    for (int i = 1; i <= count; ++i) {
        switch (lua_type(L, i)) {
            case LUA_TNIL:
                args.emplace_back();
                break;
            case LUA_TBOOLEAN:
                args.emplace_back(lua_toboolean(L, i) != 0);
                break;
            case LUA_TNUMBER:
                // Integers become doubles too, exact up to 2^53.
                args.emplace_back(lua_tonumber(L, i));
                break;
            case LUA_TSTRING: {
                size_t size = 0;
                const char* text = lua_tolstring(L, i, &size);
                // The explicit size keeps zero bytes inside the string.
                args.emplace_back(std::string(text, size));
                break;
            }
            default:
                reply_.error = fmt::format("bad argument #{} to '{}' (a {} can't be passed)", i,
                                           function.name, luaL_typename(L, i));
                return false;
        }
    }
    try {
        // Assigned only after fn returns, so a script call nested in fn may use reply_ in between.
        reply_ = function.fn(args);
    } catch (const std::exception& e) {
        // The exception becomes a Lua error instead of passing through Lua's own frames.
        reply_.error = fmt::format("{}: {}", function.name, e.what());
    }
    return reply_.error.empty();
}

int LuaHost::PushReply(lua_State* L) const {
    if (const bool* b = std::get_if<bool>(&reply_.value)) {
        lua_pushboolean(L, *b);
    } else if (const double* d = std::get_if<double>(&reply_.value)) {
        // Whole numbers come back as integers, so that they print as "3", not "3.0".
        lua_Integer whole = 0;
        // 2.5 fails the first test, and 1e300 is whole but fits no lua_Integer; both stay floats.
        if (std::floor(*d) == *d && lua_numbertointeger(*d, &whole)) {
            lua_pushinteger(L, whole);
        } else {
            lua_pushnumber(L, *d);
        }
    } else if (const std::string* s = std::get_if<std::string>(&reply_.value)) {
        lua_pushlstring(L, s->data(), s->size());
    } else {
        // A reply without a value gives the script no result.
        return 0;
    }
    return 1;
}

int LuaHost::RaiseCancel(lua_State* L) {
    // The host itself is the error object: it marks a cancelled routine, which no one hears of.
    lua_pushlightuserdata(L, &HostOf(L));
    // A pcall in the script can catch this, but cancelled stays set, so the next registered
    // function or wait raises it again.
    return lua_error(L);
}

int LuaHost::LuaWait(lua_State* L) {
    const lua_Number seconds = luaL_checknumber(L, 1);
    luaL_argcheck(L, std::isfinite(seconds) && seconds >= 0, 1, "seconds must be 0 or more");
    Routine& routine = WaitingRoutine(L, "wait");
    LuaHost* host = &HostOf(L);
    routine.wait = host->scheduler_.After(seconds, [host, id = routine.id] { host->Wake(id); });
    // lua_yield does not return here. The temporary callback was destroyed with the statement
    // above, so the jump skips no destructor.
    return lua_yield(L, 0);
}

int LuaHost::LuaWaitFrames(lua_State* L) {
    const lua_Integer frames = luaL_checkinteger(L, 1);
    const Routine& routine = WaitingRoutine(L, "wait_frames");
    // Zero or a negative count goes on at once, whereas wait(0) still yields.
    if (frames <= 0) return 0;
    HostOf(L).SleepFrames(routine.id, frames);
    return lua_yield(L, 0);
}

int LuaHost::LuaWaitUntil(lua_State* L) {
    size_t size = 0;
    const char* name = luaL_checklstring(L, 1, &size);
    Routine& routine = WaitingRoutine(L, "wait_until");
    LuaHost* host = &HostOf(L);
    const auto found = host->conditions_.find(std::string_view(name, size));
    if (found == host->conditions_.end()) {
        return luaL_error(L, "wait_until: no condition named '%s'", name);
    }
    // A condition that already holds does not yield at all.
    if (found->second()) return 0;
    routine.wait =
        host->scheduler_.WaitUntil(found->second, [host, id = routine.id] { host->Wake(id); });
    return lua_yield(L, 0);
}

int LuaHost::LuaPrint(lua_State* L) {
    // Counted before the buffer starts, because the buffer may keep values of its own on the
    // stack.
    const int count = lua_gettop(L);
    luaL_Buffer line;
    luaL_buffinit(L, &line);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) luaL_addchar(&line, '\t');
        // Follows __tostring and pushes the text, which luaL_addvalue pops again.
        luaL_tolstring(L, i, nullptr);
        luaL_addvalue(&line);
    }
    luaL_pushresult(&line);
    size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    Log::Info(std::string_view(text, size));
    return 0;
}

// setmetatable without finalizers: a __gc runs with hooks off, out of the budget's reach.
int LuaHost::LuaSetMetatable(lua_State* L) {
    if (lua_type(L, 2) == LUA_TTABLE) {
        lua_pushliteral(L, "__gc");
        // A raw lookup, like the one Lua makes when it decides whether to mark an object for
        // finalization. A __gc added to the metatable later therefore has no effect on the object.
        const bool finalizer = lua_rawget(L, 2) != LUA_TNIL;
        lua_pop(L, 1);
        if (finalizer) return luaL_error(L, "setmetatable: __gc finalizers are not allowed");
    }
    // The original function goes below the arguments and gets as many as the script passed, so
    // wrong ones raise its usual errors.
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

}  // namespace vb
