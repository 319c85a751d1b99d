#include "script/Holdings.h"

#include <string_view>

#include "engine/base/ScopeExit.h"
#include "engine/scene/SceneObject.h"
#include "script/Box.h"

namespace Script {

namespace {

/// Pushes a new table whose metatable has that mode.
void NewWeakTable(lua_State* thread, int size, const char* mode) {
    lua_createtable(thread, 0, size);
    lua_newtable(thread);
    lua_pushstring(thread, mode);
    lua_setfield(thread, -2, "__mode");
    lua_setmetatable(thread, -2);
}

}  // namespace

void Holdings::Start() {
    for (int table = 0; table <= turns; ++table) {
        NewWeakTable(lua, 0, "v");
        identities[table] = luaL_ref(lua, LUA_REGISTRYINDEX);
        slots[table].resize(1);
    }
    SetWeakness(lua, false);
    NewWeakTable(lua, 0, "k");
    waitingTable = luaL_ref(lua, LUA_REGISTRYINDEX);
    PushSentinel(lua);
    lua_pop(lua, 1);
}

/// An unreferenced userdata, whose finaliser runs once in every cycle, after the weak tables have lost what was freed,
/// and makes the next one.
void Holdings::PushSentinel(lua_State* thread) {
    *static_cast<Holdings**>(lua_newuserdata(thread, sizeof(Holdings*))) = this;
    lua_newtable(thread);
    lua_pushcfunction(thread, &OnCycle);
    lua_setfield(thread, -2, "__gc");
    lua_setmetatable(thread, -2);
}

// A finaliser runs on whichever thread was running when the collector reached it.
int Holdings::OnCycle(lua_State* thread) {
    Holdings& self = **static_cast<Holdings**>(lua_touserdata(thread, 1));
    if (self.closing) return 0;
    ++self.cycles;
    try {
        self.SetWeakness(thread, false);
        self.Settle(thread);
        // What is left waits for the next finalisers and cycles, so that no step pays for a large drop at once.
        self.FreeIdentities(1024);
        self.PushSentinel(thread);
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, what was freed is let go of at the next cycle.
    }
    return 0;
}

void Holdings::PushFinaliser(lua_State* thread) {
    lua_pushlightuserdata(thread, this);
    lua_pushcclosure(thread, &OnFinalise, 1);
}

int Holdings::OnFinalise(lua_State* thread) {
    auto& self = *static_cast<Holdings*>(lua_touserdata(thread, lua_upvalueindex(1)));
    Box* box = Box::At(thread, 1);
    if (!box || std::exchange(box->finalised, true)) return 0;  // The debug library may call it again.
    ++self.visits;
    const bool shared = box->kind == Box::Kind::Shared;
    if (!self.closing && TableOf(box->identity) != 0) box->identity = self.MoveToFirst(box->identity);
    const std::uint32_t identity = box->identity;
    if (self.scriptFinalisers && !self.closing) {
        // Were there no memory to note it, it would hold for good rather than let go too early.
        try {
            self.Wait(thread,
                      {shared ? Engine::Handle{} : box->guard, shared ? box->OwnerPointer() : nullptr, identity});
        } catch (...) {  // NOLINT(bugprone-empty-catch)
            return 0;
        }
        if (identity != 0) self.SetIdentity(thread, identity, 1);
        return 0;
    }
    box->released = true;
    if (shared) {
        // Brought back, it stands for nothing, as a destroyed object's does; a new one stands for the object.
        std::shared_ptr<void>* const owner = std::exchange(box->OwnerPointer(), nullptr);
        box->object = nullptr;
        if (identity != 0 && !self.closing) self.Forget(identity);
        delete owner;
        return 0;
    }
    box->guard.Release(true);
    if (identity == 0 || self.closing) return 0;
    self.SetIdentity(thread, identity, 1);
    try {
        // The cycle in which it ran may already have been counted, and the next one loses it.
        self.freed.push_back({identity, self.SlotOf(identity).generation, self.cycles + 2});
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, the number is not used again.
        return 0;
    }
    self.FreeIdentities(2);
    return 0;
}

/// The userdata on top waits, holding, until Lua frees it. Raises for want of memory, before it waits.
void Holdings::Wait(lua_State* thread, const Waiting& entry) {
    if (waiting.size() == waiting.capacity()) waiting.reserve(2 * waiting.size() + 16);
    lua_rawgeti(thread, LUA_REGISTRYINDEX, waitingTable);
    lua_pushvalue(thread, -2);
    lua_pushnumber(thread, static_cast<double>(waiting.size()));
    lua_rawset(thread, -3);
    lua_pop(thread, 1);
    waiting.push_back(entry);
    if (entry.identity != 0) SlotOf(entry.identity).waits = true;
    ++waited;
}

void Holdings::SetIdentity(lua_State* thread, std::uint32_t identity, int slot) {
    lua_pushvalue(thread, slot);
    lua_rawgeti(thread, LUA_REGISTRYINDEX, identities[TableOf(identity)]);
    lua_insert(thread, -2);
    lua_rawseti(thread, -2, IndexOf(identity));
    lua_pop(thread, 1);
}

void Holdings::FreeIdentities(std::size_t most) {
    for (; most > 0 && freedStart < freed.size() && freed[freedStart].due <= cycles; --most) {
        const Freed& entry = freed[freedStart++];
        const Slot& slot = SlotOf(entry.identity);
        if (slot.generation == entry.generation && !slot.waits) Forget(entry.identity);
    }
    if (freedStart == freed.size()) {
        freed.clear();
        freedStart = 0;
    } else if (freedStart > 4096 && 2 * freedStart > freed.size()) {
        freed.erase(freed.begin(), freed.begin() + static_cast<std::ptrdiff_t>(freedStart));
        freedStart = 0;
    }
}

/// A scene object's or a component's userdata, which the cycle whose finaliser this is has cleared from its table of
/// turns, moves to the first table, which loses it in the next cycle and not only at that table's next turn. Answers
/// its new number, or the old one for want of memory.
std::uint32_t Holdings::MoveToFirst(std::uint32_t identity) {
    std::uint32_t moved = 0;
    try {
        moved = NewIdentity(0);
    } catch (...) {  // NOLINT(bugprone-empty-catch)
        return identity;
    }
    const Key key = SlotOf(identity).key;
    SlotOf(moved).key = key;
    if (const auto found = known.find(key); found != known.end() && found->second == identity) found->second = moved;
    Forget(identity);
    return moved;
}

std::uint32_t Holdings::NewIdentity(int table) {
    std::vector<std::uint32_t>& free = freeIdentities[table];
    if (free.empty()) {
        slots[table].emplace_back();
        return static_cast<std::uint32_t>((slots[table].size() - 1) * (1 + turns) + table);
    }
    const std::uint32_t identity = free.back();
    free.pop_back();
    return identity;
}

void Holdings::Forget(std::uint32_t identity) {
    Slot& slot = SlotOf(identity);
    // A userdata made for the object since stands for it now.
    if (const auto found = known.find(slot.key); found != known.end() && found->second == identity) known.erase(found);
    slot.key = {};
    slot.waits = false;
    ++slot.generation;
    try {
        freeIdentities[TableOf(identity)].push_back(identity);
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, the number is not used again.
    }
}

void Holdings::Collect(lua_State* thread) {
    const std::uint64_t before = waited;
    SetWeakness(thread, true);
    lua_gc(thread, LUA_GCCOLLECT, 0);
    if (waited != before) {  // What waits is let go of by the cycle after.
        SetWeakness(thread, true);
        lua_gc(thread, LUA_GCCOLLECT, 0);
    }
    SetWeakness(thread, false);
    FreeIdentities(freed.size());
}

/// Sets the mode of each table of identities, for the cycle to come: weak values for all, or for the first and the one
/// whose turn it is. Allocates nothing.
void Holdings::SetWeakness(lua_State* thread, bool allWeak) {
    for (int table = 0; table <= turns; ++table) {
        lua_rawgeti(thread, LUA_REGISTRYINDEX, identities[table]);
        lua_getmetatable(thread, -1);
        if (allWeak || table == 0 || static_cast<std::uint64_t>(table - 1) == cycles % turns)
            lua_pushliteral(thread, "v");
        else
            lua_pushnil(thread);
        lua_setfield(thread, -2, "__mode");
        lua_pop(thread, 2);
    }
}

void Holdings::OverCollectGarbage() {
    lua_pushlightuserdata(lua, this);
    lua_getglobal(lua, "collectgarbage");
    lua_pushcclosure(lua, &CollectGarbage, 2);
    lua_setglobal(lua, "collectgarbage");

    // A finaliser lies in a metatable, which a proxy's is given after it is made.
    static constexpr std::string_view noting = R"(
        local noteFinaliser, newproxy, debug, getmetatable, setmetatable, rawset = ...
        local watch = { __newindex = function(metatable, key, value)
            if key == "__gc" then noteFinaliser() end
            rawset(metatable, key, value)
        end }
        _G.newproxy = function(base)
            local proxy = newproxy(base)
            if base == true then setmetatable(getmetatable(proxy), watch) end
            return proxy
        end
        local setUserdataMetatable = debug.setmetatable
        debug.setmetatable = function(value, metatable)
            if type(metatable) == "table" and metatable.__gc ~= nil then noteFinaliser() end
            return setUserdataMetatable(value, metatable)
        end
    )";
    if (luaL_loadbuffer(lua, noting.data(), noting.size(), "=finalisers") != 0) lua_error(lua);
    lua_pushlightuserdata(lua, this);
    lua_pushcclosure(lua, &OnScriptFinaliser, 1);
    for (const char* name : {"newproxy", "debug", "getmetatable", "setmetatable", "rawset"}) lua_getglobal(lua, name);
    lua_call(lua, 6, 0);
}

int Holdings::OnScriptFinaliser(lua_State* thread) {
    static_cast<Holdings*>(lua_touserdata(thread, lua_upvalueindex(1)))->scriptFinalisers = true;
    return 0;
}

// The options of the base library's, so that a wrong one raises the same error.
int Holdings::CollectGarbage(lua_State* thread) {
    static const char* const options[] = {"stop",     "restart",    "collect",   "count", "step",
                                          "setpause", "setstepmul", "isrunning", nullptr};
    if (std::string_view(options[luaL_checkoption(thread, 1, "collect", options)]) == "collect") {
        static_cast<Holdings*>(lua_touserdata(thread, lua_upvalueindex(1)))->Collect(thread);
        lua_pushinteger(thread, 0);
        return 1;
    }
    lua_pushvalue(thread, lua_upvalueindex(2));
    lua_insert(thread, 1);
    lua_call(thread, lua_gettop(thread) - 1, LUA_MULTRET);
    return lua_gettop(thread);
}

bool Holdings::PushKnown(lua_State* thread, const Engine::Type& type, void* object) {
    const auto found = known.find({&type, object});
    if (found == known.end()) return false;
    lua_rawgeti(thread, LUA_REGISTRYINDEX, identities[TableOf(found->second)]);
    lua_rawgeti(thread, -1, IndexOf(found->second));
    lua_remove(thread, -2);
    // The address may be that of an object destroyed earlier.
    auto* box = static_cast<Box*>(lua_touserdata(thread, -1));
    if (!box || !box->Object()) {
        lua_pop(thread, 1);
        return false;
    }
    // Found again after its finaliser let go, it holds once more.
    if (box->released) {
        Wait(thread, {box->guard, nullptr, box->identity});
        box->released = false;
        box->guard.Hold(true);
    }
    return true;
}

void Holdings::Remember(lua_State* thread, Box& box) {
    // First, so that the finaliser lets go of it whatever fails after.
    if (box.kind == Box::Kind::Borrowed && box.guard.id != 0) box.guard.Hold(true);
    const Key key{box.type, box.object};
    const auto found = known.find(key);
    std::uint32_t identity = 0;
    if (!box.Holds() && found != known.end()) {
        identity = found->second;  // One that holds nothing stands for a process-wide object, which keeps its number.
    } else {
        const bool inTurns = box.kind == Box::Kind::Borrowed && (box.type->IsA(Engine::TypeOf<Engine::SceneObject>()) ||
                                                                 box.type->IsA(Engine::TypeOf<Engine::Component>()));
        identity = NewIdentity(inTurns ? 1 + static_cast<int>(turnsTaken++ % turns) : 0);
    }
    SlotOf(identity).key = key;
    SlotOf(identity).waits = false;
    known[key] = identity;
    box.identity = identity;
    SetIdentity(thread, identity, -1);
}

void Holdings::Settle(lua_State* thread) {
    if (settling || waiting.empty() || !lua_checkstack(thread, 8)) return;
    settling = true;
    const Engine::ScopeExit done([this] { settling = false; });

    // Those still in the table move to a new one, so that the walk never passes over what has gone, and go back under
    // their numbers, which the cycle has cleared. Making it may run a step of the collector, whose finalisers add to
    // the old one; walking and setting run none.
    lua_rawgeti(thread, LUA_REGISTRYINDEX, waitingTable);
    NewWeakTable(thread, static_cast<int>(waiting.size()), "k");
    std::vector<Waiting> kept;
    kept.reserve(waiting.size());
    std::vector<bool> stays(waiting.size());
    visits += waiting.size();
    for (lua_pushnil(thread); lua_next(thread, -3) != 0; lua_pop(thread, 1)) {
        const auto index = static_cast<std::size_t>(lua_tonumber(thread, -1));
        stays[index] = true;
        lua_pushvalue(thread, -2);
        lua_pushnumber(thread, static_cast<double>(kept.size()));
        lua_rawset(thread, -5);
        if (const std::uint32_t identity = waiting[index].identity; identity != 0) SetIdentity(thread, identity, -2);
        kept.push_back(waiting[index]);
    }
    lua_rawseti(thread, LUA_REGISTRYINDEX, waitingTable);
    lua_pop(thread, 1);

    // Letting go runs destructors, which may make userdata, or end in finalisers and this again.
    const std::vector<Waiting> all = std::exchange(waiting, std::move(kept));
    settling = false;
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (stays[index]) continue;
        if (all[index].identity != 0) Forget(all[index].identity);
        Release(all[index]);
    }
}

void Holdings::Release(const Waiting& entry) {
    entry.object.Release(true);
    delete entry.owner;
}

void Holdings::ReleaseAll() {
    for (const Waiting& entry : std::exchange(waiting, {})) Release(entry);
    known.clear();
}

}  // namespace Script
