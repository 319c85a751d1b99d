/*
 * Translates between Lua values and the engine's typed view of them. Typed readers such as
 * `NumberAt` leave through `Mismatch`, a C++ exception, when a value does not fit. Native objects
 * travel as boxes: a copy carries its bytes in the userdata, while borrowed and shared objects are
 * first looked up in the interpreter's `Holdings`, so that a known one is pushed again instead of
 * boxed twice. Class tables, enum tables and metatables come from its `Binder`.
 */
#include "script/LuaStack.h"

#include <cmath>
#include <cstring>

#include "engine/base/Error.h"
#include "script/Interpreter.h"

namespace Script {

using Engine::Type;
using Engine::ValueKind;

ValueKind LuaStack::KindAt(int slot) const {
    switch (lua_type(lua, slot)) {
        case LUA_TNONE:
        case LUA_TNIL: return ValueKind::Nil;
        case LUA_TBOOLEAN: return ValueKind::Boolean;
        case LUA_TNUMBER: return ValueKind::Number;
        case LUA_TSTRING: return ValueKind::Text;
        case LUA_TTABLE: return ValueKind::Table;
        case LUA_TFUNCTION: return ValueKind::Function;
        default: return Box::At(lua, slot) ? ValueKind::Native : ValueKind::Other;
    }
}

double LuaStack::NumberAt(int slot) const {
    int isNumber = 0;
    // Lua converts numeric text too, so "10" reads as 10; `isNumber` tells a real 0 from a failed
    // conversion.
    const double number = lua_tonumberx(lua, slot, &isNumber);
    if (!isNumber) Mismatch(slot, "a number");
    return number;
}

std::string_view LuaStack::TextAt(int slot) {
    std::size_t size = 0;
    // A number in the slot is turned into a string in place. The view points into Lua's memory, so
    // that string must stay reachable while the view is used.
    const char* text = lua_tolstring(lua, slot, &size);
    if (!text) Mismatch(slot, "a string");
    return {text, size};
}

const Type* LuaStack::TypeOfTable(int slot) const {
    return lua_istable(lua, slot) ? interpreter.binder.TypeOfTable(lua_topointer(lua, slot)) : nullptr;
}

const Type& LuaStack::TypeAt(int slot) {
    const Type* type = lua_type(lua, slot) == LUA_TSTRING ? Type::Find(TextAt(slot)) : TypeOfTable(slot);
    if (!type) Mismatch(slot, "a type");
    return *type;
}

const Type* LuaStack::NativeTypeAt(int slot) const {
    const Box* box = Box::At(lua, slot);
    return box ? box->type : nullptr;
}

void* LuaStack::NativeAt(int slot, const Type& type) const {
    const Box* box = Box::At(lua, slot);
    // No box, an object that is gone and a failed cast all end as null, and so in the one
    // `Mismatch`.
    void* object = box ? box->Object() : nullptr;
    if (object) object = box->type->Cast(object, type);
    if (!object) Mismatch(slot, type.name);
    return object;
}

void* LuaStack::OptionalNativeAt(int slot, const Type& type) const {
    const Box* box = Box::At(lua, slot);
    // A box whose object is gone counts as absent if its type fits; one of another type goes on to
    // `NativeAt`, which throws.
    const bool absent = box ? !box->Object() && box->type->IsA(type) : lua_isnoneornil(lua, slot);
    return absent ? nullptr : NativeAt(slot, type);
}

std::shared_ptr<void> LuaStack::OwnerAt(int slot) const {
    Box* box = Box::At(lua, slot);
    return box && box->kind == Box::Kind::Shared ? box->Owner() : nullptr;
}

std::shared_ptr<Engine::HeldValue> LuaStack::Hold(int slot) { return interpreter.Hold(lua, slot); }

void LuaStack::Mismatch(int slot, std::string_view expected) const {
    std::string actual = luaL_typename(lua, slot);
    if (const Box* box = Box::At(lua, slot)) actual = (box->Object() ? "" : "a destroyed ") + box->type->name;
    if (lua_type(lua, slot) == LUA_TNUMBER) actual = fmt::format("the number {}", lua_tonumber(lua, slot));
    throw BadValue(slot, fmt::format("{} expected, got {}", expected, actual));
}

void LuaStack::PushType(const Type& type) { interpreter.binder.PushClassTable(lua, type); }

void LuaStack::PushCopy(const Type& type, const void* value, std::size_t size) {
    Box& box = Box::Push(lua, type, Box::Kind::Copy, size);
    // `memcpy` returns its destination, so `object` points into the userdata itself. The type must
    // bear being copied as bytes.
    box.object = std::memcpy(box.Payload(), value, size);
    interpreter.binder.SetMetatable(lua, box);
}

void LuaStack::PushEnum(const Type& type, std::int64_t value) {
    interpreter.binder.PushEnumValues(lua, type);
    lua_pushnumber(lua, static_cast<double>(value));
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        PushCopy(type, &value, sizeof value);
        lua_pushnumber(lua, static_cast<double>(value));
        lua_pushvalue(lua, -2);
        // The first push of a value caches its box for later ones. The stack is table, box,
        // number, box here, so -4 is the table.
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

void LuaStack::PushBorrowed(const Type& type, void* object, Engine::Handle guard) {
    Holdings& holdings = interpreter.holdings;
    if (holdings.PushKnown(lua, type, object)) return;
    Box& box = Box::Push(lua, type, Box::Kind::Borrowed, 0);
    box.object = object;
    box.guard = guard;
    interpreter.binder.SetMetatable(lua, box);
    holdings.Remember(lua, box);
}

void LuaStack::PushShared(const Type& type, std::shared_ptr<void> object) {
    Holdings& holdings = interpreter.holdings;
    if (holdings.PushKnown(lua, type, object.get())) return;
    Box& box = Box::Push(lua, type, Box::Kind::Shared, 0);
    box.object = object.get();
    interpreter.binder.SetMetatable(lua, box);
    holdings.Remember(lua, box, std::move(object));
}

void LuaStack::PushPart(const Type& type, void* part, int ownerSlot) {
    Box& owner = *Box::At(lua, ownerSlot);
    // The aliasing pointer shares the owner's count but points at the part, so holding the part
    // keeps the owner alive.
    if (owner.kind == Box::Kind::Shared) return PushShared(type, {owner.Owner(), part});
    PushBorrowed(type, part, owner.guard);
}

void LuaStack::Set(int slot) {
    // `lua_rawset` would raise a Lua error for these keys; checking first makes it a C++
    // exception.
    if (lua_isnil(lua, -2) || (lua_type(lua, -2) == LUA_TNUMBER && std::isnan(lua_tonumber(lua, -2))))
        throw Engine::Error("nil and NaN cannot be keys");
    lua_rawset(lua, slot);
}

void LuaStack::ForEach(int slot, Engine::FunctionRef<void(int, int)> visit) {
    Reserve();
    const int key = Count() + 1;
    // With 3 values on the stack, the key sits in 4, its value in 5 and the key's copy in 6.
    // Cutting back to 4 drops whatever `visit` left and puts the key on top, where `lua_next`
    // needs it.
    for (lua_pushnil(lua); lua_next(lua, slot); lua_settop(lua, key)) {
        lua_pushvalue(lua, key);  // Reading a number as text changes it, which the walk must not see.
        visit(key + 2, key + 1);
    }
}

void LuaStack::Reserve() {
    if (!lua_checkstack(lua, LUA_MINSTACK)) throw Engine::Error("too many values for one call");
}

std::string LuaStack::ToString(int slot) {
    std::string text = fmt::format("{}: {}", luaL_typename(lua, slot), lua_topointer(lua, slot));
    // From here the handler lies on top, so `slot` must not count from the top. A result or an
    // error ends in the same place, and one `Pop` clears either.
    if (!luaL_getmetafield(lua, slot, "__tostring")) return text;
    lua_pushvalue(lua, slot);
    if (lua_pcall(lua, 1, 1, 0) == LUA_OK && lua_isstring(lua, -1)) text = TextAt(-1);
    Pop();
    return text;
}

std::string LuaStack::ErrorAt(int slot) {
    if (lua_isnil(lua, slot)) return "an error without a message (nil)";
    if (!lua_isstring(lua, slot)) return ToString(slot);
    std::string text(TextAt(slot));
    return text.empty() ? "an error without a message" : text;
}

}  // namespace Script
