#pragma once

#include <string>

#include "script/Box.h"

namespace Script {

class Interpreter;

/// The stack of one Lua thread, as type descriptions see it. Nothing here runs a metamethod or raises a Lua error.
class LuaStack final : public Engine::Stack {
public:
    /// What `Mismatch` throws, so that the call can name the argument.
    struct BadValue : std::runtime_error {
        BadValue(int slot, const std::string& fault) : std::runtime_error(fault), slot(slot) {}
        int slot;
    };

    LuaStack(Interpreter& interpreter, lua_State* lua) : interpreter(interpreter), lua(lua) {}

    int Count() const override { return lua_gettop(lua); }
    Engine::ValueKind KindAt(int slot) const override;
    bool TruthAt(int slot) const override { return lua_toboolean(lua, slot) != 0; }
    double NumberAt(int slot) const override;
    std::string_view TextAt(int slot) override;
    const Engine::Type& TypeAt(int slot) override;
    const Engine::Type* NativeTypeAt(int slot) const override;
    bool IsTypeAt(int slot) const override { return TypeOfTable(slot) != nullptr; }
    void* NativeAt(int slot, const Engine::Type& type) const override;
    void* OptionalNativeAt(int slot, const Engine::Type& type) const override;
    std::shared_ptr<void> OwnerAt(int slot) const override;
    std::shared_ptr<Engine::HeldValue> Hold(int slot) override;
    [[noreturn]] void Mismatch(int slot, std::string_view expected) const override;

    void PushNil() override { lua_pushnil(lua); }
    void PushBoolean(bool value) override { lua_pushboolean(lua, value); }
    void PushNumber(double value) override { lua_pushnumber(lua, value); }
    void PushText(std::string_view text) override {
        lua_pushlstring(lua, text.empty() ? "" : text.data(), text.size());
    }
    void PushType(const Engine::Type& type) override;
    void PushEnum(const Engine::Type& type, std::int64_t value) override;
    void PushCopy(const Engine::Type& type, const void* value, std::size_t size) override;
    void PushBorrowed(const Engine::Type& type, void* object, Engine::Handle guard) override;
    void PushShared(const Engine::Type& type, std::shared_ptr<void> object) override;
    void PushPart(const Engine::Type& type, void* part, int ownerSlot) override;

    void PushTable() override { lua_newtable(lua); }
    int LengthAt(int slot) const override { return static_cast<int>(lua_objlen(lua, slot)); }
    void Get(int slot) override { lua_rawget(lua, slot); }
    void Set(int slot) override;
    void ForEach(int slot, Engine::FunctionRef<void(int, int)> visit) override;
    void Pop() override { lua_pop(lua, 1); }
    void Reserve() override;

    /// What Lua's `tostring` gives. This one does run a metamethod, protected.
    std::string ToString(int slot);

    /// The message of the error value in `slot`: its text, or what `tostring` makes of it. Never empty.
    std::string ErrorAt(int slot);

    Interpreter& interpreter;
    lua_State* const lua;

private:
    const Engine::Type* TypeOfTable(int slot) const;
};

}  // namespace Script
