#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <lua.hpp>

#include "engine/types/Object.h"
#include "engine/types/Type.h"

namespace Script {

struct Box;

/// What the userdata of one Lua state hold: each keeps its engine object among the object's holders, or keeps its
/// shared object, until Lua has freed the userdata. Such userdata have a finaliser. But a finaliser may bring any
/// userdata back to life, which must then go on standing for what it stood for, and Lua runs a userdata's finaliser
/// only once: so that finaliser only makes its userdata a key of a table with weak keys, which loses it only once
/// Lua frees it, and each collection cycle lets go of what the userdata that have left the table held. So a cycle
/// costs in proportion to what was freed, however many are held; what a freed userdata held is let go of one cycle
/// after its finaliser, which runs at once for an asset or a shared object, and within four cycles for a scene
/// object or a component (see `identities`); a full collection lets go of all at once. Main thread only.
class Holdings {
public:
    explicit Holdings(lua_State* lua) : lua(lua) {}
    Holdings(const Holdings&) = delete;
    Holdings& operator=(const Holdings&) = delete;

    /// Once, before any userdata is made.
    void Start();

    /// For a userdata that holds `object` (see `Engine::Handle::Hold`), or else a shared object, whose box owns the
    /// pointer to it (see `Box::Owner`), and whose metatable has the finaliser that `PushFinaliser` pushes.
    void Add(Engine::Handle object);
    void PushFinaliser(lua_State* thread);

    /// One object is one userdata while Lua keeps it. Pushes the one that stands for `object` as `type`, if there
    /// is one that is alive, and answers whether it did.
    bool PushKnown(lua_State* thread, const Engine::Type& type, void* object);

    /// Makes the box on top, which holds, the one that `PushKnown` finds.
    void Remember(lua_State* thread, Box& box);

    /// A full collection, after which nothing unreachable holds: a second where the first has finalised userdata that
    /// hold. Raises what a finaliser raises, as a Lua error.
    void Collect(lua_State* thread);

    /// After the base library: makes its `collectgarbage` collect in full as `Collect` does, and leaves the rest.
    void OverCollectGarbage();

    /// Lets go of what the freed userdata held. Safe inside a finaliser, and from the destructors that letting go runs.
    void Settle() { Settle(lua); }
    void Settle(lua_State* thread);

    /// How many collection cycles have ended.
    std::uint64_t Cycles() const { return cycles; }

    /// How many finalisers of userdata that hold have run.
    std::uint64_t Finalised() const { return finalised; }

    /// How many waiting userdata settling has looked at, in all: the work that it costs.
    std::uint64_t Visits() const { return visits; }

    /// Before the state is closed, and after, when no userdata is left.
    void Close() { closing = true; }
    void ReleaseAll();

private:
    struct Entry {
        Engine::Handle object;
        std::shared_ptr<void>* owner = nullptr;
        std::pair<const Engine::Type*, void*> known;
        std::uint32_t identity = 0;
    };

    struct HashKnown {
        std::size_t operator()(const std::pair<const Engine::Type*, void*>& key) const {
            return std::hash<const void*>()(key.first) * 31 ^ std::hash<void*>()(key.second);
        }
    };

    static int OnCycle(lua_State* thread);
    static int OnFinalise(lua_State* thread);
    static int CollectGarbage(lua_State* thread);
    void PushSentinel(lua_State* thread);
    void Release(const Entry& entry);
    void SetWeakness(lua_State* thread, bool allWeak);

    lua_State* const lua;
    int waitingTable = 0;        ///< In the registry: finalised userdata to their index in `waiting`, with weak keys.
    std::vector<Entry> waiting;  ///< What the finalised userdata hold.

    // Each identity lies in one of these tables, from an identity to its userdata, under a small whole number, which
    // Lua keeps in an array. A cycle clears all of a table with weak values at once. Scene objects and components,
    // whose holders nothing counts on (the scene reaches them anyway) and of which scripts may keep many, lie in the
    // ones that take turns at having weak values, one in each cycle, and keep their userdata until their turn. The
    // first has weak values in every cycle: there lie assets, which are freed once nothing holds them, and shared
    // objects, whose memory Lua does not see. A full collection makes them all weak.
    static constexpr int turns = 4;
    int identities[1 + turns] = {};  ///< In the registry.
    std::unordered_map<std::pair<const Engine::Type*, void*>, std::uint32_t, HashKnown> known;
    std::vector<std::uint32_t> freeIdentities[2];  ///< Of the first table, and of the others.
    std::uint32_t identityCount[2] = {};
    std::uint64_t cycles = 0;
    std::uint64_t finalised = 0;
    std::uint64_t visits = 0;
    bool settling = false;
    bool closing = false;
};

}  // namespace Script
