#pragma once

#include <cstdint>
#include <memory>

#include <lua.hpp>

#include "engine/types/Type.h"

namespace Script {

/// The head of every userdata that stands for a native value. After it comes a copy of the value, or the
/// pointer to the `std::shared_ptr` that shares it (see `Holdings`), or nothing for a borrowed one.
struct Box {
    enum class Kind : std::uint8_t { Copy, Borrowed, Shared };

    /// Null for anything else, other modules' userdata included.
    static Box* At(lua_State* lua, int slot) {
        auto* box = static_cast<Box*>(lua_touserdata(lua, slot));
        return box && lua_objlen(lua, slot) >= sizeof(Box) && box->mark == box->ExpectedMark() ? box : nullptr;
    }

    static Box& Push(lua_State* lua, const Engine::Type& type, Kind kind, std::size_t payloadSize) {
        Box& box =
            *new (lua_newuserdata(lua, sizeof(Box) + payloadSize)) Box{0, &type, nullptr, {}, kind, false, false, 0};
        box.mark = box.ExpectedMark();
        return box;
    }

    /// Null once it has been destroyed.
    void* Object() const { return guard.id == 0 || guard.IsAlive() ? object : nullptr; }

    void* Payload() { return this + 1; }
    /// Of a shared one: empty once its finaliser has let go of it.
    const std::shared_ptr<void>& Owner() {
        static const std::shared_ptr<void> none;
        return OwnerPointer() ? *OwnerPointer() : none;
    }
    std::shared_ptr<void>*& OwnerPointer() { return *static_cast<std::shared_ptr<void>**>(Payload()); }

    std::uintptr_t ExpectedMark() const { return reinterpret_cast<std::uintptr_t>(this) ^ 0x9E3779B97F4A7C15u; }

    /// Whether it keeps an engine object among its holders, or a share of a native object (see `Holdings`).
    bool Holds() const { return kind == Kind::Shared || (kind == Kind::Borrowed && guard.id != 0); }

    std::uintptr_t mark;
    const Engine::Type* type;
    void* object;
    Engine::Handle guard;
    Kind kind;
    bool finalised = false;      ///< For one that holds: its finaliser has run (see `Holdings`).
    bool released = false;       ///< And it has let go of what it held.
    std::uint32_t identity = 0;  ///< Its number among the identities of `Holdings`; 0 for a copy.
};

static_assert(sizeof(Box) == 5 * sizeof(void*), "every Lua value of the binding carries a box");

}  // namespace Script
