#include "script/Holdings.h"

namespace Script {

void Holdings::Start() {
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "k");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    boxes = luaL_ref(lua, LUA_REGISTRYINDEX);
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
        self.Settle(thread);
        self.PushSentinel(thread);
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, what was freed is let go of at the next cycle.
    }
    return 0;
}

void Holdings::Add(lua_State* thread, Engine::Handle object, std::unique_ptr<std::shared_ptr<void>> owner) {
    if (freeEntries.empty()) {
        freeEntries.push_back(static_cast<std::uint32_t>(entries.size()));
        entries.emplace_back();
    }
    // The insertion may run a cycle, which must not see the entry before the table has its key.
    const std::uint32_t index = freeEntries.back();
    freeEntries.pop_back();
    lua_rawgeti(thread, LUA_REGISTRYINDEX, boxes);
    lua_pushvalue(thread, -2);
    lua_pushnumber(thread, index);
    lua_rawset(thread, -3);
    lua_pop(thread, 1);
    entries[index] = {object, owner.release(), epoch, true};
    object.Hold(true);
}

void Holdings::Settle(lua_State* thread) {
    if (settling || entries.size() == freeEntries.size() || !lua_checkstack(thread, 4)) return;
    settling = true;
    ++epoch;
    lua_rawgeti(thread, LUA_REGISTRYINDEX, boxes);
    for (lua_pushnil(thread); lua_next(thread, -2) != 0; lua_pop(thread, 1))
        entries[static_cast<std::size_t>(lua_tonumber(thread, -1))].seen = epoch;
    lua_pop(thread, 1);

    // Letting go runs destructors, which may make userdata, or end in finalisers and this again.
    std::vector<Entry> freed;
    for (std::uint32_t index = 0; index < entries.size(); ++index) {
        Entry& entry = entries[index];
        if (!entry.used || entry.seen == epoch) continue;
        freed.push_back(entry);
        entry = {};
        freeEntries.push_back(index);
    }
    settling = false;
    for (const Entry& entry : freed) Release(entry);
}

void Holdings::ReleaseAll() {
    std::vector<Entry> all = std::move(entries);
    entries.clear();
    freeEntries.clear();
    for (const Entry& entry : all)
        if (entry.used) Release(entry);
}

void Holdings::Release(const Entry& entry) {
    entry.object.Release(true);
    delete entry.owner;
}

}  // namespace Script
