#include "script/Finalised.h"

#include <algorithm>

#include "script/Box.h"

namespace Script {

void Finalised::Start() {
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "k");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    boxes = luaL_ref(lua, LUA_REGISTRYINDEX);
    PushSentinel(lua);
    lua_pop(lua, 1);
}

/// An unreferenced userdata, whose finaliser runs once in every cycle and makes the next one.
void Finalised::PushSentinel(lua_State* thread) {
    *static_cast<Finalised**>(lua_newuserdata(thread, sizeof(Finalised*))) = this;
    lua_newtable(thread);
    lua_pushcfunction(thread, &OnCycle);
    lua_setfield(thread, -2, "__gc");
    lua_setmetatable(thread, -2);
}

// A finaliser runs on whichever thread was running when the collector reached it.
int Finalised::OnCycle(lua_State* thread) {
    Finalised& self = **static_cast<Finalised**>(lua_touserdata(thread, 1));
    if (self.closing) return 0;
    self.Settle(thread);
    self.PushSentinel(thread);
    return 0;
}

void Finalised::Keep(lua_State* thread, int slot, Box& box) {
    Kept entry{++lastSerial, {}, nullptr};
    if (box.kind == Box::Kind::Shared) {
        entry.owner = new std::shared_ptr<void>(std::move(box.Owner()));
        box.Owner().~shared_ptr();
        new (box.Payload()) std::shared_ptr<void>*(entry.owner);
    } else {
        entry.held = box.guard;
    }
    box.finalised = true;
    // In the table first: what the insertion allocates may run another cycle's settling.
    lua_rawgeti(thread, LUA_REGISTRYINDEX, boxes);
    lua_pushvalue(thread, slot);
    lua_pushnumber(thread, entry.serial);
    lua_rawset(thread, -3);
    lua_pop(thread, 1);
    kept.push_back(entry);
}

void Finalised::Settle(lua_State* thread) {
    if (kept.empty() || settling || !lua_checkstack(thread, 4)) return;
    settling = true;
    present.clear();
    lua_rawgeti(thread, LUA_REGISTRYINDEX, boxes);
    for (lua_pushnil(thread); lua_next(thread, -2) != 0; lua_pop(thread, 1))
        present.push_back(lua_tonumber(thread, -1));
    lua_pop(thread, 1);
    std::sort(present.begin(), present.end());

    // Letting go may run destructors that make more userdata, and end in more finalisers.
    std::vector<Kept> freed;
    std::erase_if(kept, [&](const Kept& entry) {
        if (std::binary_search(present.begin(), present.end(), entry.serial)) return false;
        freed.push_back(entry);
        return true;
    });
    settling = false;
    for (Kept& entry : freed) Release(entry);
}

void Finalised::ReleaseAll() {
    std::vector<Kept> all = std::move(kept);
    for (Kept& entry : all) Release(entry);
}

void Finalised::Release(Kept& entry) {
    entry.held.Release(true);
    delete entry.owner;
}

}  // namespace Script
