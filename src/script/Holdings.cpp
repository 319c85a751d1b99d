#include "script/Holdings.h"

#include <string_view>

#include "engine/base/ScopeExit.h"
#include "engine/scene/SceneObject.h"
#include "script/Box.h"

namespace Script {

namespace {

/// Replaces the table on top with a new weak-keyed one.
void NewWaitingTable(lua_State* thread, int size) {
    lua_createtable(thread, 0, size);
    lua_newtable(thread);
    lua_pushliteral(thread, "k");
    lua_setfield(thread, -2, "__mode");
    lua_setmetatable(thread, -2);
}

}  // namespace

void Holdings::Start() {
    NewWaitingTable(lua, 0);
    waitingTable = luaL_ref(lua, LUA_REGISTRYINDEX);
    for (int& table : identities) {
        lua_newtable(lua);
        lua_newtable(lua);
        lua_setmetatable(lua, -2);
        table = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    SetWeakness(lua, false);
    PushSentinel(lua);
    lua_pop(lua, 1);
}

/// An unreferenced userdata, whose finaliser runs once in every cycle, after the weak keys of the freed userdata are
/// gone, and makes the next one.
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
        self.PushSentinel(thread);
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, what was freed is let go of at the next cycle.
    }
    return 0;
}

void Holdings::PushFinaliser(lua_State* thread) {
    lua_pushlightuserdata(thread, this);
    lua_pushcclosure(thread, &OnFinalise, 1);
}

// The userdata may yet come back to life: it waits until the table has lost it. Were there no memory to note it, it
// would hold for good rather than let go too early.
int Holdings::OnFinalise(lua_State* thread) {
    auto& self = *static_cast<Holdings*>(lua_touserdata(thread, lua_upvalueindex(1)));
    Box* box = Box::At(thread, 1);
    if (!box || std::exchange(box->finalised, true)) return 0;  // The debug library may call it again.
    ++self.finalised;
    const Entry entry{box->kind == Box::Kind::Shared ? Engine::Handle{} : box->guard,
                      box->kind == Box::Kind::Shared ? &box->Owner() : nullptr,
                      {box->type, box->object},
                      box->identity};
    try {
        if (self.waiting.size() == self.waiting.capacity()) self.waiting.reserve(2 * self.waiting.size() + 16);
    } catch (...) {  // NOLINT(bugprone-empty-catch)
        return 0;
    }
    if (!self.closing) {  // Closing, nothing can bring it back.
        lua_rawgeti(thread, LUA_REGISTRYINDEX, self.waitingTable);
        lua_pushvalue(thread, 1);
        lua_pushnumber(thread, static_cast<double>(self.waiting.size()));
        lua_rawset(thread, -3);
    }
    self.waiting.push_back(entry);
    return 0;
}

void Holdings::Collect(lua_State* thread) {
    const std::uint64_t before = finalised;
    SetWeakness(thread, true);
    lua_gc(thread, LUA_GCCOLLECT, 0);
    if (finalised != before) {
        SetWeakness(thread, true);
        lua_gc(thread, LUA_GCCOLLECT, 0);
    }
    SetWeakness(thread, false);
}

/// Sets the mode of each table of identities, for the cycle to come: weak values for all, or for the one whose turn
/// it is. Allocates nothing.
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

void Holdings::Add(Engine::Handle object) { object.Hold(true); }

bool Holdings::PushKnown(lua_State* thread, const Engine::Type& type, void* object) {
    const auto found = known.find({&type, object});
    if (found == known.end()) return false;
    lua_rawgeti(thread, LUA_REGISTRYINDEX, identities[found->second % (1 + turns)]);
    lua_rawgeti(thread, -1, static_cast<int>(found->second / (1 + turns)));
    lua_remove(thread, -2);
    // The address may be that of an object destroyed earlier.
    const auto* box = static_cast<const Box*>(lua_touserdata(thread, -1));
    if (box && box->Object()) return true;
    lua_pop(thread, 1);
    return false;
}

void Holdings::Remember(lua_State* thread, Box& box) {
    // Each identity is a slot from 1 on, times the number of tables, plus its table.
    const bool inTurns = box.kind == Box::Kind::Borrowed && (box.type->IsA(Engine::TypeOf<Engine::SceneObject>()) ||
                                                             box.type->IsA(Engine::TypeOf<Engine::Component>()));
    std::vector<std::uint32_t>& free = freeIdentities[inTurns];
    if (free.empty()) {
        const std::uint32_t made = identityCount[inTurns]++;
        free.push_back(inTurns ? (made / turns + 1) * (1 + turns) + 1 + made % turns : (made + 1) * (1 + turns));
    }
    const std::uint32_t identity = free.back();
    lua_rawgeti(thread, LUA_REGISTRYINDEX, identities[identity % (1 + turns)]);
    lua_pushvalue(thread, -2);
    lua_rawseti(thread, -2, static_cast<int>(identity / (1 + turns)));
    lua_pop(thread, 1);
    free.pop_back();
    box.identity = identity;
    known[{box.type, box.object}] = identity;
}

void Holdings::Settle(lua_State* thread) {
    if (settling || waiting.empty() || !lua_checkstack(thread, 8)) return;
    settling = true;
    const Engine::ScopeExit done([this] { settling = false; });

    // Those still in the table move to a new one, so that the walk never passes over what has gone. Making it may
    // run a step of the collector, whose finalisers add to the old one; walking and setting run none.
    lua_rawgeti(thread, LUA_REGISTRYINDEX, waitingTable);
    NewWaitingTable(thread, static_cast<int>(waiting.size()));
    std::vector<Entry> kept;
    kept.reserve(waiting.size());
    std::vector<bool> stays(waiting.size());
    visits += waiting.size();
    for (lua_pushnil(thread); lua_next(thread, -3) != 0; lua_pop(thread, 1)) {
        const auto index = static_cast<std::size_t>(lua_tonumber(thread, -1));
        stays[index] = true;
        lua_pushvalue(thread, -2);
        lua_pushnumber(thread, static_cast<double>(kept.size()));
        lua_rawset(thread, -5);
        kept.push_back(waiting[index]);
    }
    lua_rawseti(thread, LUA_REGISTRYINDEX, waitingTable);
    lua_pop(thread, 1);

    // Letting go runs destructors, which may make userdata, or end in finalisers and this again.
    const std::vector<Entry> all = std::exchange(waiting, std::move(kept));
    settling = false;
    for (std::size_t index = 0; index < all.size(); ++index)
        if (!stays[index]) Release(all[index]);
}

void Holdings::ReleaseAll() {
    const std::vector<Entry> all = std::move(waiting);
    waiting.clear();
    for (const Entry& entry : all) Release(entry);
    known.clear();
}

void Holdings::Release(const Entry& entry) {
    if (entry.identity != 0) {
        // A userdata made for the object since stands for it now.
        if (const auto found = known.find(entry.known); found != known.end() && found->second == entry.identity)
            known.erase(found);
        freeIdentities[entry.identity % (1 + turns) != 0].push_back(entry.identity);
    }
    entry.object.Release(true);
    delete entry.owner;
}

}  // namespace Script
