#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include <lua.hpp>

#include "engine/types/Object.h"
#include "engine/types/Type.h"
#include "script/Box.h"

namespace Script {

/// The userdata of one Lua state that stand for native objects, and what they hold. One native object is one userdata
/// while Lua keeps it: each lies in a table of identities under a small whole number, found from the object through a
/// map. What a userdata holds (an engine object among its holders, or a share of a native object) is kept here, in
/// its `Identity`, and not in the userdata, which has no finaliser: Lua frees it as it frees a table, in a cycle that
/// finds it unreachable, and clears its number in the same step. A scan of the numbers, which Lua runs compiled, finds
/// those cleared, and what they held is let go of a part at a time: in the collector's steps, in each frame, as values
/// are made, and at the end of each cycle.
///
/// A cycle clears the tables with weak values in one step, at a cost for each number that they have room for. So a
/// new value lies in a small table of its own time, which has weak values in every cycle and goes once all of its
/// values have; so do the values of assets, which are freed once nothing holds them, of shared objects, whose memory
/// Lua does not see, and of process-wide objects, in tables apart, which a full collection scans whole. A scene
/// object's or a component's value that Lua has kept for eight cycles moves to
/// one of the tables that take turns at having weak values, one in each cycle, and waits for its turn once dropped:
/// scripts keep many of those, and nothing counts on their holders (the scene reaches them anyway). A full collection
/// makes them all weak, lets go at once of what the others held, and of what scene objects and components held over
/// the steps and frames after.
///
/// Lua clears a userdata from a weak table also when a script's own finaliser reaches it, and may bring it back. So
/// once a script has given a userdata a finaliser (`newproxy`, `debug.setmetatable`), each value is also a key of a
/// weak-keyed table, which keeps what is brought back: at the end of each cycle, those are put back under their
/// numbers, and only then are the numbers scanned, all of them. A userdata that comes back after its identity was let
/// go of (as Lua allows through the debug library) reaches its engine object without holding it, and stands for
/// nothing if it shared one. Main thread only.
class Holdings {
public:
    explicit Holdings(lua_State* lua);
    ~Holdings();
    Holdings(const Holdings&) = delete;
    Holdings& operator=(const Holdings&) = delete;

    /// Once, before any userdata is made.
    void Start();

    /// Pushes the userdata that stands for `object` as `type`, if there is one that is alive, and answers whether it
    /// did.
    bool PushKnown(lua_State* thread, const Engine::Type& type, void* object);

    /// Makes the box on top, whose metatable is set, the one that `PushKnown` finds, and keeps what it holds: its
    /// engine object among the object's holders, or the share `owner` of a shared object.
    void Remember(lua_State* thread, Box& box, std::shared_ptr<void> owner = nullptr);

    /// A full collection, after which nothing unreachable holds. Raises what a finaliser raises, as a Lua error.
    void Collect(lua_State* thread);

    /// After the standard libraries: makes the base library's `collectgarbage` collect in full as `Collect` does, and
    /// leaves the rest, and notes when a script gives a userdata a finaliser (`newproxy`, `debug.setmetatable`). Until
    /// then, nothing is let go of.
    void OverCollectGarbage();

    /// Lets go of some of what the userdata that Lua has freed held, and moves some that Lua keeps. Safe inside a
    /// finaliser, and from the destructors that letting go runs.
    void Settle() { Settle(lua, stepBudget); }

    /// How many collection cycles have ended.
    std::uint64_t Cycles() const { return cycles; }

    /// How many identities have been let go of, in all: the work that letting go costs beside the scan.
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

    /// An identity found cleared, to be let go of if it is still the same.
    struct Gone {
        Identity* identity;
        std::uint32_t generation;
    };

    /// A scene object's or a component's identity in the first table, and when it was made.
    struct Young {
        Identity* identity;
        std::uint32_t generation;
        std::uint64_t born;
    };

    /// A table of identities. The first `turns` take turns at having weak values; the rest have them always, and
    /// `chunkRoom` numbers at most.
    struct Chunk {
        int reference = LUA_NOREF;        ///< In the registry.
        std::vector<Identity*> numbered;  ///< By number, from 1; the first null.
        std::vector<std::uint32_t> freeNumbers;
        std::uint32_t placed = 0;
        bool weak = true;           ///< In the cycle under way.
        bool prompt = false;        ///< Of values other than scene objects' and components', scanned whole in full.
        bool due = false;           ///< A cycle in which it was weak has ended since its last pass began.
        bool passing = false;       ///< A pass is under way.
        bool queued = false;        ///< In `scanning`.
        std::uint32_t scanned = 0;  ///< The number up to which the pass under way, or the letting go, has come.
        bool gone = false;          ///< Its table has gone with all its values, which are still to be let go of.
    };

    enum class Scanning { more, over, stuck };

    static constexpr std::uint32_t turns = 4, chunkRoom = 1024;

    // What one frame, step or new value may cost, in scanned numbers, about nanoseconds: a call of the scan costs a
    // few microseconds, finding one value some tens of nanoseconds, and letting go of or moving one about a hundred,
    // as what they touch is seldom in the cache by then. A new value pays for no scan.
    static constexpr std::uint32_t stepBudget = 16384, valueBudget = 256, mostFound = 1024;
    static constexpr std::uint32_t callCost = 3072, foundCost = 16, releaseCost = 112, moveCost = 128;
    static constexpr std::uint64_t cyclesToMove = 8;

    static int OnCycle(lua_State* thread);
    static int CollectGarbage(lua_State* thread);
    static int OnScriptFinaliser(lua_State* thread);
    void PushSentinel(lua_State* thread);
    void Settle(lua_State* thread, std::uint32_t budget);
    void EndCycle(lua_State* thread);
    Scanning Scan(lua_State* thread, std::uint32_t chunk, std::uint32_t& budget);
    void ScanWhole(lua_State* thread, std::uint32_t chunk);
    bool GoWhole(lua_State* thread, std::uint32_t chunk);
    void ReleaseGone(std::uint32_t& budget);
    void Release(Identity& identity);
    void MoveOld(lua_State* thread, std::uint32_t& budget);
    void Restore(lua_State* thread);
    void SetWeakness(lua_State* thread, bool allWeak);
    Identity& NewIdentity(const Key& key);
    std::uint32_t OpenChunk(lua_State* thread, bool prompt);
    void Place(lua_State* thread, Identity& identity, std::uint32_t chunk, int slot);
    void Unplace(Identity& identity);
    void Retire(std::uint32_t chunk);

    lua_State* const lua;
    std::vector<Chunk> chunks;
    std::vector<std::uint32_t> freeChunks;
    std::uint32_t openChunks[2] = {};  ///< Where new values go, and new scene objects' and components'.
    bool IsOpen(std::uint32_t chunk) const { return chunk == openChunks[0] || chunk == openChunks[1]; }
    std::uint32_t scanningChunk = UINT32_MAX;  ///< Whose scan is under way, which does not go until it ends.
    std::deque<std::uint32_t> scanning;        ///< The tables that are due for a pass, or in one.
    std::deque<Identity> pool;
    std::vector<Identity*> freeIdentities;
    std::deque<Young> young;  ///< In the order they were made.
    std::uint32_t nextTurn = 0;
    int scanFunction = 0;  ///< In the registry.
    int foundList = 0;     ///< In the registry: the room of the scan, for `mostFound` numbers.
    int mark = 0;          ///< In the registry: a userdata that stands under each number found cleared.
    int keptWeakly = 0;    ///< In the registry, once a script has a finaliser: each value, as a key.
    std::unordered_map<Key, Identity*, HashKey> known;
    std::deque<Gone> gone;
    std::deque<std::uint32_t> goneChunks;  ///< Tables gone whole, in `chunks`, whose identities are let go of in turn.
    bool scriptFinalisers = false;
    bool cycleEnded = false;  ///< And `EndCycle` is still to run.
    std::uint64_t cycles = 0;
    std::uint64_t visits = 0;
    bool settling = false;
    bool closing = false;
};

}  // namespace Script
