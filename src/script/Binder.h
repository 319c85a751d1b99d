#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "script/Box.h"

namespace Script {

class Interpreter;

/// Makes the class tables and metatables of one Lua state from the type descriptions, each at its first use.
class Binder {
public:
    explicit Binder(Interpreter& interpreter) : interpreter(interpreter) {}

    /// Puts every listed type under its dotted name.
    void PublishAll(lua_State* lua);

    void PushClassTable(lua_State* lua, const Engine::Type& type);
    const Engine::Type* TypeOfTable(const void* table) const;

    /// For the box on top of the stack.
    void SetMetatable(lua_State* lua, const Box& box) {
        const Tables& made = TablesOf(lua, *box.type);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, made.metatable);
        lua_setmetatable(lua, -2);
    }

    /// The weak table of an enumeration's userdata, by value, which makes each member one Lua value.
    void PushEnumValues(lua_State* lua, const Engine::Type& type) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, TablesOf(lua, type).enumValues);
    }

    /// What a closure, or an entry of a member table, stands for.
    struct Member {
        Interpreter& interpreter;
        const Engine::Type& type;
        const Engine::Method* method;
        const Engine::Field* field;
        Engine::Invoker direct = nullptr;  ///< For a method with one signature, given exactly `directCount` values.
        int directCount = -1;
        Engine::NumericInvoker numeric = nullptr;  ///< Tried first, when all `directCount` values are numbers.
        bool returnsNumber = false;
    };

private:
    /// References in the registry; 0 until made.
    struct Tables {
        int metatable = 0;
        int enumValues = 0;
        int classTable = 0;
    };

    const Tables& TablesOf(lua_State* lua, const Engine::Type& type) {
        if (type.index >= tables.size() || tables[type.index].metatable == 0) MakeMetatables(lua, type);
        return tables[type.index];
    }

    Tables& Slot(const Engine::Type& type);
    void MakeMetatables(lua_State* lua, const Engine::Type& type);
    void PushMembers(lua_State* lua, const Engine::Type& type, bool forClassTable);
    void PushMethod(lua_State* lua, const Engine::Type& type, const Engine::Method& method, lua_CFunction entry);
    void SetAccessors(lua_State* lua, const Engine::Type& type, bool forClassTable);

    Interpreter& interpreter;
    std::vector<Tables> tables;  ///< By `Type::index`.
    std::deque<Member> members;
    std::unordered_map<const void*, const Engine::Type*> typeOfTable;
    int equality = 0;  ///< Lua asks `__eq` only of two values that share the function.
};

}  // namespace Script
