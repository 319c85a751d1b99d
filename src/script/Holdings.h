#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <lua.hpp>

#include "engine/types/Object.h"

namespace Script {

/// What the userdata of one Lua state hold: each keeps its engine object among the object's holders, or keeps its
/// shared object, until Lua has freed the userdata. A finaliser may bring any userdata back to life, and it must then
/// go on standing for what it stood for; Lua tells nobody when it frees one, so each is a key of a table with weak
/// keys, which loses it only then. Every collection cycle lets go of what the freed ones held. Main thread only.
class Holdings {
public:
    explicit Holdings(lua_State* lua) : lua(lua) {}
    Holdings(const Holdings&) = delete;
    Holdings& operator=(const Holdings&) = delete;

    /// Once, before any userdata is made.
    void Start();

    /// For the userdata at the top of `thread`, which holds `object` (see `Engine::Handle::Hold`), or else `owner`.
    void Add(lua_State* thread, Engine::Handle object, std::unique_ptr<std::shared_ptr<void>> owner);

    /// Lets go of what the freed userdata held. Safe inside a finaliser, and from the destructors that letting go runs.
    void Settle() { Settle(lua); }
    void Settle(lua_State* thread);

    /// How many collection cycles have ended.
    std::uint64_t Cycles() const { return cycles; }

    /// Before the state is closed, and after, when no userdata is left.
    void Close() { closing = true; }
    void ReleaseAll();

private:
    struct Entry {
        Engine::Handle object;
        std::shared_ptr<void>* owner = nullptr;
        std::uint64_t seen = 0;
        bool used = false;
    };

    static int OnCycle(lua_State* thread);
    void PushSentinel(lua_State* thread);
    static void Release(const Entry& entry);

    lua_State* const lua;
    int boxes = 0;  ///< In the registry: userdata to the index of its entry, with weak keys.
    std::vector<Entry> entries;
    std::vector<std::uint32_t> freeEntries;
    std::uint64_t epoch = 0;
    std::uint64_t cycles = 0;
    bool settling = false;
    bool closing = false;
};

}  // namespace Script
