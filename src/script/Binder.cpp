#include "script/Binder.h"

#include "engine/base/Text.h"
#include "script/Calls.h"
#include "script/Interpreter.h"
#include "script/LuaStack.h"

namespace Script {

using Engine::Operator;
using Engine::Type;

namespace {

/// The method of an operator, with the type that describes it.
std::pair<const Type*, const Engine::Method*> FindOperator(const Type& type, Operator which) {
    for (const auto& [described, method] : type.operators)
        if (described == which) return {&type, &method};
    return type.base ? FindOperator(*type.base, which) : std::pair<const Type*, const Engine::Method*>();
}

struct Metamethod {
    Operator which;
    const char* name;
    lua_CFunction entry;
};

constexpr Metamethod metamethods[] = {
    {Operator::Add, "__add", &Calls::Method},      {Operator::Subtract, "__sub", &Calls::Method},
    {Operator::Multiply, "__mul", &Calls::Method}, {Operator::Divide, "__div", &Calls::Method},
    {Operator::Negate, "__unm", &Calls::Unary},    {Operator::Length, "__len", &Calls::Unary},
    {Operator::Call, "__call", &Calls::Method},
};

/// Replaces the table on top with the table under `name` in it, which is made if there is none.
void Descend(lua_State* lua, const std::string& name) {
    lua_pushstring(lua, name.c_str());
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        lua_newtable(lua);
        lua_pushstring(lua, name.c_str());
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

}  // namespace

void Binder::PublishAll(lua_State* lua) {
    // By name, so that a class comes before the types inside it.
    std::vector<const Type*> types = Type::All();
    std::sort(types.begin(), types.end(), [](const Type* a, const Type* b) { return a->name < b->name; });
    for (const Type* type : types) {
        if (!type->listed) continue;
        const std::vector<std::string> path = Engine::Text::Split(type->name, '.');
        lua_pushvalue(lua, LUA_GLOBALSINDEX);
        for (std::size_t i = 0; i + 1 < path.size(); ++i) Descend(lua, path[i]);
        lua_pushstring(lua, path.back().c_str());
        PushClassTable(lua, *type);
        lua_rawset(lua, -3);
        lua_pop(lua, 1);
    }
}

const Type* Binder::TypeOfTable(const void* table) const {
    const auto found = typeOfTable.find(table);
    return found == typeOfTable.end() ? nullptr : found->second;
}

Binder::Tables& Binder::Slot(const Type& type) {
    if (type.index >= tables.size()) tables.resize(type.index + 1);
    return tables[type.index];
}

void Binder::PushClassTable(lua_State* lua, const Type& type) {
    if (const int made = Slot(type).classTable) return lua_rawgeti(lua, LUA_REGISTRYINDEX, made);
    LuaStack(interpreter, lua).Reserve();

    // A type's own methods lie in the table itself, where a call finds them without a metamethod.
    lua_newtable(lua);
    for (const Engine::Method& method : type.methods) {
        PushMethod(lua, type, method, &Calls::Method);
        lua_setfield(lua, -2, method.name.c_str());
    }
    lua_newtable(lua);
    SetAccessors(lua, type, true);
    lua_setmetatable(lua, -2);

    typeOfTable.emplace(lua_topointer(lua, -1), &type);
    lua_pushvalue(lua, -1);
    Slot(type).classTable = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void Binder::MakeMetatables(lua_State* lua, const Type& type) {
    LuaStack(interpreter, lua).Reserve();
    if (equality == 0) {
        lua_pushcfunction(lua, &Calls::Equal);
        equality = luaL_ref(lua, LUA_REGISTRYINDEX);
    }

    lua_newtable(lua);
    SetAccessors(lua, type, false);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, equality);
    lua_setfield(lua, -2, "__eq");
    lua_pushcfunction(lua, &Calls::ToString);
    lua_setfield(lua, -2, "__tostring");
    for (const Metamethod& metamethod : metamethods) {
        const auto [owner, method] = FindOperator(type, metamethod.which);
        if (!method) continue;
        PushMethod(lua, *owner, *method, metamethod.entry);
        lua_setfield(lua, -2, metamethod.name);
    }

    // No userdata has a finaliser, which would cost each cycle a walk of them all (see `Holdings`).
    Tables made;
    made.metatable = luaL_ref(lua, LUA_REGISTRYINDEX);

    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    made.enumValues = luaL_ref(lua, LUA_REGISTRYINDEX);

    made.classTable = Slot(type).classTable;
    Slot(type) = made;
}

/// Gives the metatable on top its `__index` and `__newindex`, with the upvalues that `Calls` expects.
void Binder::SetAccessors(lua_State* lua, const Type& type, bool forClassTable) {
    PushMembers(lua, type, forClassTable);
    for (const Metamethod& accessor : {Metamethod{Operator::Index, "__index", &Calls::Index},
                                       Metamethod{Operator::Assign, "__newindex", &Calls::Assign}}) {
        const Engine::Method* byKey = forClassTable ? nullptr : FindOperator(type, accessor.which).second;
        lua_pushvalue(lua, -1);
        lua_pushlightuserdata(lua, &members.emplace_back(Member{interpreter, type, byKey, nullptr}));
        lua_pushcclosure(lua, accessor.entry, 2);
        lua_setfield(lua, -3, accessor.name);
    }
    lua_pop(lua, 1);
    lua_pushstring(lua, type.name.c_str());
    lua_setfield(lua, -2, "__metatable");
}

/// Pushes a table from each member's name to its function, its enumeration value, or its field's `Member`.
void Binder::PushMembers(lua_State* lua, const Type& type, bool forClassTable) {
    if (type.base)
        PushMembers(lua, *type.base, forClassTable);
    else
        lua_newtable(lua);

    // A constructor is not inherited.
    lua_pushnil(lua);
    lua_setfield(lua, -2, "New");

    for (const Engine::Method& method : type.methods) {
        PushMethod(lua, type, method, &Calls::Method);
        lua_setfield(lua, -2, method.name.c_str());
    }
    for (const Engine::Field& field : type.fields) {
        if (!field.get || (forClassTable && !field.isStatic)) continue;
        lua_pushlightuserdata(lua, &members.emplace_back(Member{interpreter, type, nullptr, &field}));
        lua_setfield(lua, -2, field.name.c_str());
    }
    if (!forClassTable) return;
    for (const Engine::Enumerator& enumerator : type.enumerators) {
        LuaStack(interpreter, lua).PushEnum(type, enumerator.value);
        lua_setfield(lua, -2, enumerator.name.c_str());
    }
}

void Binder::PushMethod(lua_State* lua, const Type& type, const Engine::Method& method, lua_CFunction entry) {
    Member& member = members.emplace_back(Member{interpreter, type, &method, nullptr});
    if (method.overloads.size() == 1) {
        const Engine::Overload& only = method.overloads.front();
        member.direct = only.invoke;
        member.directCount = only.parameters;
        if (only.parameters <= Calls::mostNumbers) {
            member.numeric = only.numeric;
            member.returnsNumber = only.returnsNumber;
        }
    }
    // A full userdata, because Lua reads a light one back more slowly, and every call reads it.
    *static_cast<const Member**>(lua_newuserdata(lua, sizeof(const Member*))) = &member;
    lua_pushcclosure(lua, entry, 1);
}

}  // namespace Script
