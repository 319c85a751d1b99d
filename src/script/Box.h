#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <lua.hpp>

#include "engine/types/Object.h"
#include "engine/types/Type.h"

namespace Script {

/// What `Holdings` keeps for one object that a userdata stands for, at the same address for the life of the Lua
/// state: what the userdata holds while Lua keeps it, and where it lies among the identities.
struct Identity {
    std::pair<const Engine::Type*, void*> key{};  ///< What `Holdings` finds it by.
    Engine::Handle held;                          ///< An engine object counted among its holders, or none.
    std::shared_ptr<void> owner;                  ///< The share of a shared object.
    std::uint64_t born = 0;                       ///< The count of cycles when it was made.
    std::uint32_t generation = 0;                 ///< How many times it has been let go of.
    std::uint32_t chunk = 0;                      ///< Which table of identities it lies in.
    std::uint32_t number = 0;                     ///< Its index there; 0 for none.
    bool inUse = false;
    bool deferred = false;  ///< A scene object or a component, whose holders nothing counts on.
};

/// The head of every userdata that stands for a native value. After it comes a copy of the value, or nothing for an
/// object, which `Holdings` remembers. No userdata of the binding has a finaliser: Lua frees them as it frees
/// tables, and `Holdings` learns from a weak table which have gone.
struct Box {
    enum class Kind : std::uint8_t { Copy, Borrowed, Shared };

    /// Null for anything else, other modules' userdata included.
    static Box* At(lua_State* lua, int slot) {
        auto* box = static_cast<Box*>(lua_touserdata(lua, slot));
        return box && lua_objlen(lua, slot) >= sizeof(Box) && box->mark == box->ExpectedMark() ? box : nullptr;
    }

    static Box& Push(lua_State* lua, const Engine::Type& type, Kind kind, std::size_t payloadSize) {
        Box& box = *new (lua_newuserdata(lua, sizeof(Box) + payloadSize)) Box{0, &type, nullptr, {}, nullptr, kind, 0};
        box.mark = box.ExpectedMark();
        return box;
    }

    /// Null once it has been destroyed, and for a shared one once its share has been let go of.
    void* Object() const {
        if (kind == Kind::Shared) return Current() ? object : nullptr;
        return guard.id == 0 || guard.IsAlive() ? object : nullptr;
    }

    void* Payload() { return this + 1; }

    /// Of a shared one: empty once it has been let go of (a finaliser of a script's may bring the userdata back).
    const std::shared_ptr<void>& Owner() const {
        static const std::shared_ptr<void> none;
        return Current() ? identity->owner : none;
    }

    /// Whether it is the userdata that its number stands for now.
    bool Current() const { return identity && identity->inUse && identity->generation == generation; }

    std::uintptr_t ExpectedMark() const { return reinterpret_cast<std::uintptr_t>(this) ^ 0x9E3779B97F4A7C15u; }

    std::uintptr_t mark;
    const Engine::Type* type;
    void* object;
    Engine::Handle guard;
    Identity* identity;  ///< Null for a copy.
    Kind kind;
    std::uint32_t generation;  ///< Of its identity, when it was made.
};

static_assert(sizeof(Box) == 6 * sizeof(void*), "every Lua value of the binding carries a box");

}  // namespace Script
