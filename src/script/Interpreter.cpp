#include "script/Interpreter.h"

#include <cstdlib>
#include <utility>

#include <sanitizer/lsan_interface.h>

#include "engine/base/Error.h"
#include "engine/base/Loop.h"
#include "engine/routines/Routine.h"
#include "script/LuaStack.h"

namespace Script {
namespace {

using Engine::Error;

/// Lua does not limit how deeply it and native code may call each other, and the C stack would run out.
constexpr int deepestNesting = 160;

lua_State* NewLua() {
#if __has_feature(address_sanitizer)
    // The sanitizer must see Lua's heap, to guard it and to find what only Lua refers to. It cannot follow Lua's own
    // tagged and offset pointers, so each block counts as reachable.
    const auto allocate = [](void*, void* block, std::size_t, std::size_t size) -> void* {
        if (size == 0) return std::free(block), nullptr;
        __lsan_ignore_object(block = std::realloc(block, size));
        return block;
    };
    lua_State* lua = lua_newstate(allocate, nullptr);
#else
    lua_State* lua = luaL_newstate();
#endif
    if (!lua) throw Error("there is no memory for a Lua state");
    return lua;
}

class Held final : public Engine::HeldValue {
public:
    // A function that native code keeps is a callback: it keeps the watch of routines in force where it was handed
    // over, whoever calls it later.
    Held(std::shared_ptr<Interpreter> owner, lua_State* thread, int slot)
        : interpreter(std::move(owner)),
          identity(lua_topointer(thread, slot)),
          watcher(lua_type(thread, slot) == LUA_TFUNCTION ? Engine::WatcherInForce() : nullptr) {
        lua_pushvalue(thread, slot);
        reference = luaL_ref(thread, LUA_REGISTRYINDEX);
        ++interpreter->references;
    }

    ~Held() override {
        if (!IsAlive()) return;
        if (Engine::Loop::IsMainThread())
            Release();
        else
            Engine::Loop::Post([owner = std::move(interpreter), reference = reference] { Drop(*owner, reference); });
    }

    bool IsAlive() const override { return interpreter != nullptr; }

    void Release() override {
        if (const auto owner = std::exchange(interpreter, nullptr)) Drop(*owner, reference);
    }

    const void* Identity() const override { return identity; }

    void Push(Engine::Stack& stack) const override {
        const auto& target = static_cast<LuaStack&>(stack);
        if (&target.interpreter != interpreter.get()) return stack.PushNil();
        lua_rawgeti(target.lua, LUA_REGISTRYINDEX, reference);
    }

    void Use(Engine::FunctionRef<void(Engine::Stack&, int)> use) const override {
        const std::shared_ptr<Interpreter> owner = Owner();
        const Interpreter::Frame frame(*owner);
        lua_rawgeti(owner->lua, LUA_REGISTRYINDEX, reference);
        LuaStack stack(*owner, owner->lua);
        use(stack, frame.base + 1);
    }

    // The call may release or destroy this very reference.
    void Call(Engine::ArgumentWriter arguments, Engine::ResultReader results) const override {
        const std::shared_ptr<Interpreter> owner = Owner();
        const Engine::RoutineWatcher kept = watcher;  // Which outlives this reference.
        Engine::CallWatched(kept, [&] {
            Interpreter::Frame frame(*owner);
            lua_rawgeti(owner->lua, LUA_REGISTRYINDEX, reference);
            frame.Call(arguments, results);
        });
    }

private:
    static void Drop(Interpreter& owner, int reference) {
        lua_checkstack(owner.lua, 2);
        luaL_unref(owner.lua, LUA_REGISTRYINDEX, reference);
        --owner.references;
    }

    std::shared_ptr<Interpreter> Owner() const {
        if (!interpreter) throw Error("the Lua reference has been released");
        return interpreter;
    }

    std::shared_ptr<Interpreter> interpreter;
    const void* identity;
    Engine::RoutineWatcher watcher;
    int reference = LUA_NOREF;
};

}  // namespace

Interpreter::Interpreter() : lua(NewLua()) { holdings.Start(); }

Interpreter::~Interpreter() {
    holdings.Close();
    lua_close(lua);
    holdings.ReleaseAll();
}

std::shared_ptr<Engine::HeldValue> Interpreter::Hold(lua_State* thread, int slot) {
    return std::make_shared<Held>(shared_from_this(), thread, slot);
}

Interpreter::Frame::Frame(Interpreter& interpreter) : interpreter(interpreter), base(lua_gettop(interpreter.lua)) {
    // The outermost frame has the room that every Lua stack starts with.
    if (interpreter.depth > 0 &&
        (interpreter.depth >= deepestNesting || !lua_checkstack(interpreter.lua, LUA_MINSTACK)))
        throw Error("stack overflow: Lua and native code call each other too deeply");
    ++interpreter.depth;
}

Interpreter::Frame::~Frame() {
    --interpreter.depth;
    lua_settop(interpreter.lua, base);
}

bool Interpreter::Frame::TryCall(int slot, Engine::ArgumentWriter arguments, Engine::ResultReader results) {
    LuaStack stack(interpreter, interpreter.lua);
    arguments(stack);
    if (lua_pcall(stack.lua, stack.Count() - slot, LUA_MULTRET, 0) != LUA_OK) return false;
    results(stack, slot, stack.Count() - slot + 1);
    return true;
}

void Interpreter::Frame::Call(Engine::ArgumentWriter arguments, Engine::ResultReader results) {
    if (TryCall(base + 1, arguments, results)) return;
    LuaStack stack(interpreter, interpreter.lua);
    throw Raised(stack.ErrorAt(stack.Count()));
}

}  // namespace Script
