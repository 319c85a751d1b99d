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

/// The userdata of one Lua state that stand for native objects, and what they hold. One native object is one userdata
/// while Lua keeps it: each lies in a table of identities, under a small whole number, found from the object through a
/// map (see `turns`). One that holds (an engine object among its holders, or a share of a native object) has a
/// finaliser, which lets go of what it held in the cycle in which Lua found it unreachable, so that a cycle costs in
/// proportion to what was freed, spread over the collector's steps as its finalisers are: within two cycles of the
/// drop, the one in progress included, and within five for a scene object or a component; a full collection lets go
/// of all at once, in one cycle.
///
/// Lua runs a userdata's finaliser only once, and a weak table then loses it, even if something still reaches it: a
/// key of a script's weak-keyed table, which Lua keeps until the next cycle, or what a script's own finaliser brought
/// back. So a finaliser puts an engine object's userdata back, in the first table, until the next cycle, and one that
/// is fetched again meanwhile holds once more, until Lua frees it. And once a script has given a userdata a finaliser
/// of its own, which may bring anything back, finalisers let go of nothing themselves: each userdata waits, holding, in
/// a table with weak keys until Lua frees it, which each cycle looks at (and a full collection then runs a second cycle
/// where the first finalised any). Main thread only.
class Holdings {
public:
    explicit Holdings(lua_State* lua) : lua(lua) {}
    Holdings(const Holdings&) = delete;
    Holdings& operator=(const Holdings&) = delete;

    /// Once, before any userdata is made.
    void Start();

    /// The finaliser of the metatable of a userdata that holds (see `Box::Holds`).
    void PushFinaliser(lua_State* thread);

    /// Pushes the userdata that stands for `object` as `type`, if there is one that is alive, and answers whether it
    /// did.
    bool PushKnown(lua_State* thread, const Engine::Type& type, void* object);

    /// Makes the box on top, whose metatable is set, the one that `PushKnown` finds, and counts what it holds:
    /// its engine object among the object's holders; a shared object's box owns the pointer to its share.
    void Remember(lua_State* thread, Box& box);

    /// A full collection, after which nothing unreachable holds. Raises what a finaliser raises, as a Lua error.
    void Collect(lua_State* thread);

    /// After the base library: makes its `collectgarbage` collect in full as `Collect` does, and leaves the rest, and
    /// notes when a script gives a userdata a finaliser (`newproxy`, `debug.setmetatable`).
    void OverCollectGarbage();

    /// Lets go of what the waiting userdata held that Lua has freed since.
    /// Safe inside a finaliser, and from the destructors that letting go runs.
    void Settle() { Settle(lua); }
    void Settle(lua_State* thread);

    /// How many collection cycles have ended.
    std::uint64_t Cycles() const { return cycles; }

    /// How many userdata letting go has looked at, in all: the work that it costs.
    std::uint64_t Visits() const { return visits; }

    /// Before the state is closed, and after, when no userdata is left.
    void Close() { closing = true; }
    void ReleaseAll();

private:
    using Key = std::pair<const Engine::Type*, void*>;

    struct HashKey {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.first) * 31 ^ std::hash<void*>()(key.second);
        }
    };

    /// What each number stands for.
    struct Slot {
        Key key;
        bool waits = false;            ///< Its userdata waits (see `waiting`).
        std::uint32_t generation = 0;  ///< How many times the number has been freed.
    };

    /// A number whose userdata was finalised, free once a cycle has ended since.
    struct Freed {
        std::uint32_t identity;
        std::uint32_t generation;
        std::uint64_t due;  ///< The count of cycles by which its userdata is surely gone from its table.
    };

    /// What a userdata that waits holds.
    struct Waiting {
        Engine::Handle object;
        std::shared_ptr<void>* owner = nullptr;
        std::uint32_t identity = 0;
    };

    static int OnCycle(lua_State* thread);
    static int OnFinalise(lua_State* thread);
    static int CollectGarbage(lua_State* thread);
    void PushSentinel(lua_State* thread);
    static int OnScriptFinaliser(lua_State* thread);
    void Wait(lua_State* thread, const Waiting& entry);
    void Release(const Waiting& entry);
    void SetIdentity(lua_State* thread, std::uint32_t identity, int slot);
    void FreeIdentities(std::size_t most);
    std::uint32_t NewIdentity(int table);
    std::uint32_t MoveToFirst(std::uint32_t identity);
    void Forget(std::uint32_t identity);

    lua_State* const lua;
    // Each number is an index from 1 on, times the number of tables, plus its table, which Lua keeps as an array. A
    // cycle clears all of a table with weak values in one step. Scene objects and components, whose holders nothing
    // counts on (the scene reaches them anyway) and of which scripts may keep many, lie in the tables that take turns
    // at having weak values, one in each cycle, and keep their userdata until their turn. The first has weak values in
    // every cycle: there lie assets, which are freed once nothing holds them, shared objects, whose memory Lua does not
    // see, and process-wide objects. A full collection makes them all weak.
    static constexpr int turns = 4;
    static int TableOf(std::uint32_t identity) { return static_cast<int>(identity % (1 + turns)); }
    static int IndexOf(std::uint32_t identity) { return static_cast<int>(identity / (1 + turns)); }
    Slot& SlotOf(std::uint32_t identity) { return slots[TableOf(identity)][IndexOf(identity)]; }
    void SetWeakness(lua_State* thread, bool allWeak);

    int identities[1 + turns] = {};  ///< In the registry: from each index to its userdata.
    std::unordered_map<Key, std::uint32_t, HashKey> known;
    std::vector<Slot> slots[1 + turns];  ///< Of each table, by index, from 1.
    std::vector<std::uint32_t> freeIdentities[1 + turns];
    std::uint32_t turnsTaken = 0;  ///< By the new numbers of scene objects and components.
    std::vector<Freed> freed;      ///< In the order of their finalisers.
    std::size_t freedStart = 0;    ///< Those before it are free already.
    int waitingTable = 0;          ///< In the registry: waiting userdata to their index in `waiting`, with weak keys.
    std::vector<Waiting> waiting;
    std::uint64_t waited = 0;  ///< How many userdata have begun to wait.
    bool scriptFinalisers = false;
    std::uint64_t cycles = 0;
    std::uint64_t visits = 0;
    bool settling = false;
    bool closing = false;
};

}  // namespace Script
