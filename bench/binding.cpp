// The binding layer beside careful hand-written Lua C API code for the same members.

#include <cstring>

#include <lua.hpp>

#include "engine/base/Lasting.h"
#include "engine/math/Vector.h"
#include "engine/types/Describer.h"
#include "script/State.h"
#include "support/Ratio.h"

using namespace Engine;

namespace {

// Turns of the Lua loop within one benchmark iteration, so that the cost of entering the function
// is spread over 1000 uses of the member.
constexpr int batch = 1000;

struct Counter {
    static int Sum(int a, int b) { return a + b; }
    int Add(int amount) { return value += amount; }
    Vec3 Where() const { return {1, 2, static_cast<float>(value)}; }

    int value = 0;
};

namespace ByHand {

// The userdata holds a pointer to the counter rather than the counter itself, hence two
// dereferences. An argument without the "Counter" metatable raises a Lua error here.
Counter& Self(lua_State* lua) { return **static_cast<Counter**>(luaL_checkudata(lua, 1, "Counter")); }

int Sum(lua_State* lua) {
    lua_pushinteger(lua, Counter::Sum(luaL_checkint(lua, 1), luaL_checkint(lua, 2)));
    return 1;
}

int Add(lua_State* lua) {
    lua_pushinteger(lua, Self(lua).Add(luaL_checkint(lua, 2)));
    return 1;
}

// Every call makes a new userdata with the vector built inside it, so this case measures
// allocation too. `NewState` must have registered the "Vec3" metatable first.
int Where(lua_State* lua) {
    const Vec3 where = Self(lua).Where();
    new (lua_newuserdata(lua, sizeof where)) Vec3(where);
    luaL_setmetatable(lua, "Vec3");
    return 1;
}

// Serves `__index`: the field is compared by name first, and any other key is looked up raw in the
// member table kept as upvalue 1. An unknown key therefore gives nil, while `Assign` raises an
// error for one.
int Index(lua_State* lua) {
    if (std::strcmp(luaL_checkstring(lua, 2), "value") == 0) {
        lua_pushinteger(lua, Self(lua).value);
    } else {
        lua_pushvalue(lua, 2);
        lua_rawget(lua, lua_upvalueindex(1));
    }
    return 1;
}

int Assign(lua_State* lua) {
    if (std::strcmp(luaL_checkstring(lua, 2), "value") != 0) return luaL_error(lua, "no such member");
    Self(lua).value = luaL_checkint(lua, 3);
    return 0;
}

lua_State* NewState() {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    luaL_newmetatable(lua, "Vec3");

    const luaL_Reg members[] = {{"Sum", &Sum}, {"Add", &Add}, {"Where", &Where}, {}};
    luaL_newmetatable(lua, "Counter");
    // Leaves the new global table `Counter` on top of the stack, where the closure below takes it
    // as its upvalue. One table thus serves both `Counter.Sum` and `counter:Add`.
    luaL_register(lua, "Counter", members);
    lua_pushcclosure(lua, &Index, 1);
    lua_setfield(lua, -2, "__index");
    lua_pushcfunction(lua, &Assign);
    lua_setfield(lua, -2, "__newindex");

    *static_cast<Counter**>(lua_newuserdata(lua, sizeof(Counter*))) = &Lasting<Counter>();
    luaL_setmetatable(lua, "Counter");
    lua_setglobal(lua, "counter");
    // Starts the stack empty, since the cases in `Register` keep their functions at fixed slots.
    lua_settop(lua, 0);
    return lua;
}

}  // namespace ByHand

}  // namespace

void Bench::Register() {
    Types()
        .Class<Counter>("Counter")
        .Constructor<>()
        .Static<&Counter::Sum>("Sum")
        .Method<&Counter::Add>("Add")
        .Method<&Counter::Where>("Where")
        .Field<&Counter::value>("value");

    const auto state = std::make_shared<Script::State>(std::make_shared<Script::FileLoader>());
    state->Bind();
    state->DoString("counter = Counter.New()");
    lua_State* lua = ByHand::NewState();

    // Each statement becomes the body of a loop over `i`, run unchanged in both states, which is
    // why both have globals `Counter` and `counter`. The read needs `local _ =` because Lua allows
    // no bare expression as a statement.
    const std::pair<std::string, const char*> cases[] = {{"static calls", "Counter.Sum(i, 1)"},
                                                         {"method calls", "counter:Add(0)"},
                                                         {"property reads", "local _ = counter.value"},
                                                         {"property writes", "counter.value = i"},
                                                         {"vector results", "counter:Where()"}};
    for (const auto& [name, statement] : cases) {
        const std::string source = fmt::format("return function() for i = 1, {} do {} end end", batch, statement);
        const auto bound = state->DoString(source).front().As<Script::Function>();
        (void)luaL_dostring(lua, source.c_str());
        // The compiled function stays on the stack for good, the first case at slot 1 and the
        // fifth at slot 5. Code that runs later must leave the stack at the height it found, or
        // these slots no longer hold.
        const int slot = lua_gettop(lua);

        const auto described = [=](benchmark::State& run) {
            for (auto _ : run) bound();
        };
        const auto byHand = [=](benchmark::State& run) {
            for (auto _ : run) lua_pushvalue(lua, slot), lua_call(lua, 0, 0);
        };
        Compare({fmt::format("{} {} from Lua", batch, name), described}, {"hand-written", byHand}, 1.5);
    }

    const char* main = "Main = { OnUpdate = function(deltaTime) end }";
    state->DoString(main);
    (void)luaL_dostring(lua, main);
    const auto byName = [=](benchmark::State& run) {
        for (auto _ : run)
            state->CallByName("Main.OnUpdate", [](Stack& stack) { Push(stack, 0.02f); }, [](Stack&, int, int) {});
    };
    const auto byHand = [=](benchmark::State& run) {
        for (auto _ : run) {
            // `LUA_MULTRET` keeps every result, and a failed lookup leaves its value behind, so
            // the height is restored from here whichever branch ran.
            const int top = lua_gettop(lua);
            lua_getglobal(lua, "Main");
            if (lua_istable(lua, -1)) lua_getfield(lua, -1, "OnUpdate");
            if (lua_isfunction(lua, -1)) lua_pushnumber(lua, 0.02f), lua_pcall(lua, 1, LUA_MULTRET, 0);
            lua_settop(lua, top);
        }
    };
    Compare({"`Main.OnUpdate` by name", byName}, {"hand-written", byHand}, 1.5);

    // A callback that a script handed over keeps the watch of routines that was in force then.
    const char* listener = "return function(deltaTime) end";
    const auto kept = state->DoString(listener).front().As<Script::Function>();
    (void)luaL_dostring(lua, listener);
    // Takes the function off the stack and anchors it in the registry, so it is not collected
    // while the benchmark holds only a number.
    const int reference = luaL_ref(lua, LUA_REGISTRYINDEX);
    const auto keptCall = [=](benchmark::State& run) {
        for (auto _ : run) kept(0.02f);
    };
    const auto byReference = [=](benchmark::State& run) {
        for (auto _ : run) {
            const int top = lua_gettop(lua);
            lua_rawgeti(lua, LUA_REGISTRYINDEX, reference);
            lua_pushnumber(lua, 0.02f);
            if (lua_pcall(lua, 1, LUA_MULTRET, 0) != 0) lua_error(lua);
            lua_settop(lua, top);
        }
    };
    Compare({"a kept callback called from native code", keptCall}, {"hand-written", byReference}, 2);
}
