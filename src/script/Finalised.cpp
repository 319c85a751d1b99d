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
    PushSentinel();
    lua_pop(lua, 1);
}

/// An unreferenced userdata, whose finaliser runs once in every cycle and makes the next one.
void Finalised::PushSentinel() {
    *static_cast<Finalised**>(lua_newuserdata(lua, sizeof(Finalised*))) = this;
    lua_newtable(lua);
    lua_pushcfunction(lua, &OnCycle);
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
}

int Finalised::OnCycle(lua_State* lua) {
    Finalised& self = **static_cast<Finalised**>(lua_touserdata(lua, 1));
    if (self.closing) return 0;
    self.Settle();
    self.PushSentinel();
    return 0;
}

void Finalised::Keep(int slot, Box& box) {
    Kept entry{++lastSerial, {}, nullptr};
    if (box.kind == Box::Kind::Shared) {
        entry.owner = new std::shared_ptr<void>(std::move(box.Owner()));
        box.Owner().~shared_ptr();
        new (box.Payload()) std::shared_ptr<void>*(entry.owner);
    } else {
        entry.held = box.guard;
    }
    box.finalised = true;
    kept.push_back(entry);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, boxes);
    lua_pushvalue(lua, slot);
    lua_pushnumber(lua, entry.serial);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

void Finalised::Settle() {
    if (kept.empty() || settling || !lua_checkstack(lua, 4)) return;
    settling = true;
    present.clear();
    lua_rawgeti(lua, LUA_REGISTRYINDEX, boxes);
    for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1)) present.push_back(lua_tonumber(lua, -1));
    lua_pop(lua, 1);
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
