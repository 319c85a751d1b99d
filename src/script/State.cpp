/*
 * Runs scripts in one Lua state for the engine: it opens modules, compiles source into held
 * functions, calls script functions by name and drives the collector. Work that leaves values on
 * the Lua stack is wrapped in an `Interpreter::Frame`, which cuts the stack back, so a value that
 * must outlast it is held in the registry first. `Bind` publishes the bindings and runs the base
 * script, whose `newRoutine` is what `LoadRoutine` calls.
 */
#include "script/State.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "script/Interpreter.h"
#include "script/LuaStack.h"

namespace Script {

using namespace Engine;

namespace {

constexpr std::string_view baseScript =
#include "script/base.lua.inc"
    ;

constexpr auto noArguments = [](Stack&) {};
constexpr auto noResults = [](Stack&, int, int) {};

/// `step` resumes a Lua coroutine, and answers what it now waits for, or nothing once it has ended.
Routine Drive(Function step) {
    while (std::optional<Wait> wait = step.Call<std::optional<Wait>>()) co_await std::move(*wait);
}

/// Replaces a table and a key with the value under that key, with metamethods.
int Index(lua_State* lua) {
    // This may raise, so `PushField` runs it under `lua_pcall`.
    lua_gettable(lua, 1);
    return 1;
}

// `lua_type` gives this for an empty slot, not for a value just pushed, so it cannot be mistaken
// for a field's kind.
constexpr int raised = LUA_TNONE;

/// Pushes a field of the value in `slot`, which is of `kind`, and answers the field's kind or `raised`.
/// Only where a metamethod may run does it pay for a protected call.
int PushField(lua_State* lua, int slot, int kind, std::string_view key) {
    if (kind == LUA_TTABLE) {
        lua_pushlstring(lua, key.data(), key.size());
        lua_rawget(lua, slot);
        const int found = lua_type(lua, -1);
        if (found != LUA_TNIL || !lua_getmetatable(lua, slot)) return found;
        // The raw lookup found nil but a metatable exists: both are dropped, and the lookup is
        // repeated below, where `__index` counts.
        lua_pop(lua, 2);
    } else if (kind != LUA_TUSERDATA) {
        // Nothing is pushed here. Other kinds count as having no fields, even strings, whose
        // metatable Lua itself would consult.
        return LUA_TNIL;
    }
    lua_pushcfunction(lua, &Index);
    lua_pushvalue(lua, slot);
    lua_pushlstring(lua, key.data(), key.size());
    return lua_pcall(lua, 2, 1, 0) == LUA_OK ? lua_type(lua, -1) : raised;
}

}  // namespace

State::State(std::shared_ptr<FileLoader> fileLoader)
    : loader(std::move(fileLoader)),
      interpreter(std::make_shared<Interpreter>()),
      startRoutine(std::make_shared<std::function<void(Routine)>>([](const Routine& routine) { routine.Start(); })) {
    lua_State* lua = interpreter->lua;
    // Must precede `luaL_openlibs`: LuaJIT's package library reads this entry as it opens, and
    // then ignores the path variables of the environment.
    lua_pushboolean(lua, true);
    lua_setfield(lua, LUA_REGISTRYINDEX, "LUA_NOENV");
    luaL_openlibs(lua);
    interpreter->holdings.OverCollectGarbage();

    const auto package = Globals().Get<Table>("package");
    for (std::string& pattern : Text::Split(package.Get<std::string>("path"), ';'))
        if (pattern.starts_with('/')) loader->AddPattern(std::move(pattern));
    package.Set("path", "");
    package.Set("cpath", "");
    package.Get<Table>("preload").Set("ffi", nullptr);  // It would reach round every check of the bindings.
}

void State::OpenModule(ModuleOpener open, const char* loadedAs) {
    Interpreter::Frame frame(*interpreter);
    lua_State* lua = interpreter->lua;
    lua_pushcfunction(lua, open);
    frame.Call(noArguments, [&](Stack&, int first, int count) {
        // With a name, the opener's first result goes into the table that `require` consults, so a
        // later `require` returns it without a search. An opener without results registers
        // nothing.
        if (!loadedAs || count == 0) return;
        lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
        lua_pushvalue(lua, first);
        lua_setfield(lua, -2, loadedAs);
    });
}

// Runs nothing yet: `require` calls the opener when a script first asks for the name.
void State::Preload(const char* name, ModuleOpener open) {
    const Interpreter::Frame frame(*interpreter);
    lua_State* lua = interpreter->lua;
    lua_getfield(lua, LUA_REGISTRYINDEX, "_PRELOAD");
    lua_pushcfunction(lua, open);
    lua_setfield(lua, -2, name);
}

void State::Bind() {
    interpreter->binder.PublishAll(interpreter->lua);

    // These functions capture shared pointers and not `this`, since held references can keep the
    // interpreter, and the scripts in it, beyond this `State`.
    const Delegate<std::optional<std::string>(const std::string&)> read = [loader = loader](const std::string& name) {
        return loader->ReadFile(name);
    };
    const Delegate<Routine(Function)> drive = &Drive;
    const Delegate<void(Routine)> start = [starter = startRoutine](Routine routine) { (*starter)(std::move(routine)); };
    using Listener = Delegate<void(float)>;
    const Delegate<Listener(Listener)> keep = [](Listener listener) { return listener; };

    const auto exports = Compile(baseScript, "=engine").Call<Table>(read, drive, start, keep);
    newRoutine = exports.Get<Function>("newRoutine");
    beat = exports.Get<Function>("beat");
}

// Replaces the function inside the shared object, not the pointer, so the `start` that `Bind` gave
// the base script uses the new one too.
void State::SetRoutineStarter(std::function<void(Routine)> start) { *startRoutine = std::move(start); }

Function State::Compile(std::string_view source, const std::string& chunkName) {
    const Interpreter::Frame frame(*interpreter);
    LuaStack stack(*interpreter, interpreter->lua);
    if (luaL_loadbuffer(stack.lua, source.data(), source.size(), chunkName.c_str()) != LUA_OK)
        throw Error(stack.TextAt(-1));
    // Held before the frame ends, which would drop the chunk from the stack. The chunk has not run
    // yet.
    return Function(stack.Hold(stack.Count()));
}

void State::DoFile(const std::string& name) {
    const std::optional<std::string> source = loader->ReadFile(name);
    if (!source) throw Error("cannot open the script {}: no such file", name);
    Compile(*source, "@" + name)();
}

Values State::DoString(std::string_view source, const std::string& chunkName) {
    return Compile(source, "=" + chunkName).CallForAll();
}

Routine State::LoadRoutine(std::string_view source, const std::string& chunkName) {
    return newRoutine.Call<Routine>(Compile(source, "@" + chunkName));
}

// Walks a dotted name from the globals. For `game.start` on an empty stack, `game` lands in slot 1
// and `start` in slot 2, which is then called with the arguments above it. A nil on the way, or a
// last value that is not a function, even a callable table, gives `Missing`; an error from a
// metamethod or the call gives `Raised`, with its message in `error` unless that is null.
State::Outcome State::CallByName(std::string_view name, ArgumentWriter arguments, ResultReader results,
                                 std::string* error) {
    const std::shared_ptr<Interpreter> running = interpreter;  // The call may destroy this `State`.
    Interpreter::Frame frame(*running);
    lua_State* lua = running->lua;
    const auto raise = [&] {
        if (LuaStack stack(*running, lua); error) *error = stack.ErrorAt(stack.Count());
        return Outcome::Raised;
    };

    // Each step's value stays on the stack, below the next.
    int slot = LUA_GLOBALSINDEX, kind = LUA_TTABLE, steps = 0;
    for (const char* start = name.data(); kind != LUA_TNIL;) {
        const char* const end = std::find(start, name.data() + name.size(), '.');
        kind = PushField(lua, slot, kind, {start, end});
        slot = frame.base + ++steps;
        if (kind == raised) return raise();
        if (end == name.data() + name.size()) {
            if (kind != LUA_TFUNCTION) break;
            return frame.TryCall(slot, arguments, results) ? Outcome::Returned : raise();
        }
        // Each step leaves a value behind, so a long name could outgrow the frame's room.
        if (steps > 1) LuaStack(*running, lua).Reserve();
        start = end + 1;
    }
    return Outcome::Missing;
}

Table State::Globals() { return Table(interpreter->Hold(interpreter->lua, LUA_GLOBALSINDEX)); }

Table State::NewTable() {
    const Interpreter::Frame frame(*interpreter);
    lua_newtable(interpreter->lua);
    return Table(interpreter->Hold(interpreter->lua, frame.base + 1));
}

void State::CollectGarbage() {
    lua_State* lua = interpreter->lua;
    const bool stopped = !CollectorRunning();
    // A finaliser that raises stops the cycle, which the next attempt goes on with.
    std::string raised;
    for (int attempt = 0; attempt < 100; ++attempt) {
        try {
            Interpreter::Frame frame(*interpreter);
            // `Collect` may raise a Lua error, so it runs as a C function under `frame.Call`, with
            // the holdings as its upvalue.
            lua_pushlightuserdata(lua, &interpreter->holdings);
            lua_pushcclosure(
                lua,
                [](lua_State* thread) {
                    static_cast<Holdings*>(lua_touserdata(thread, lua_upvalueindex(1)))->Collect(thread);
                    return 0;
                },
                1);
            frame.Call(noArguments, noResults);
            break;
        } catch (const std::exception& error) {
            // The first error is kept and thrown at the end, even if a later attempt succeeds.
            if (raised.empty()) raised = error.what();
        }
    }
    if (stopped) lua_gc(lua, LUA_GCSTOP, 0);  // LuaJIT's full collection starts it again.
    interpreter->holdings.Settle();
    if (!raised.empty()) throw Engine::Error(raised);
}

bool State::StepGarbage(std::size_t kilobytes) {
    if (!CollectorRunning()) return false;
    Interpreter::Frame frame(*interpreter);
    lua_pushcfunction(interpreter->lua, [](lua_State* lua) {
        lua_gc(lua, LUA_GCSTEP, static_cast<int>(lua_tonumber(lua, 1)));
        return 0;
    });
    // The cap keeps the cast to `int` in range: 5,000,000,000 becomes 1,073,741,824.
    const double amount = static_cast<double>(std::min<std::size_t>(kilobytes, std::size_t(1) << 30));
    frame.Call([amount](Stack& stack) { Engine::Push(stack, amount); }, noResults);
    interpreter->holdings.Settle();  // The letting go that the collector's steps pay for.
    return true;
}

// Inside a finaliser, LuaJIT holds the collector as if stopped.
bool State::CollectorRunning() const { return lua_gc(interpreter->lua, LUA_GCISRUNNING, 0) != 0; }

std::uint64_t State::CollectionCycles() const { return interpreter->holdings.Cycles(); }

std::uint64_t State::SettlingVisits() const { return interpreter->holdings.Visits(); }

// A reference destroyed off the main thread still counts until the loop runs the release that it
// posted.
int State::ReferenceCount() const { return interpreter->references; }

}  // namespace Script
