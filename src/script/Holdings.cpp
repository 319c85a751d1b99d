#include "script/Holdings.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Loop.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/SceneObject.h"

namespace Script {

namespace {

/// Pushes a new table whose metatable has that mode, with room for so many numbers.
void NewWeakTable(lua_State* thread, const char* mode, int room = 0) {
    lua_createtable(thread, room, 0);
    lua_newtable(thread);
    lua_pushstring(thread, mode);
    lua_setfield(thread, -2, "__mode");
    lua_setmetatable(thread, -2);
}

/// Answers where it stopped, and how many of the numbers from `from` to `to` whose userdata Lua has cleared it has put
/// in `found`, at most `most`, each of which it marks with `mark`, so that it is found once. `found` has room for
/// `most`, so that the scan allocates nothing and no step of the collector runs within it. Compiled, it costs about a
/// nanosecond a number, as long as every number holds a userdata: a mark of another type would make the compiled loop
/// leave at each.
constexpr std::string_view scanSource = R"(
    return function(identities, found, from, to, most, mark)
        local count = 0
        for number = from, to do
            if identities[number] == nil then
                count = count + 1
                found[count] = number
                identities[number] = mark
                if count == most then return number + 1, count end
            end
        end
        return to + 1, count
    end
)";

/// The states whose letting go goes on in each frame.
std::vector<Holdings*>& Live() {
    static std::vector<Holdings*> live;
    return live;
}

}  // namespace

Holdings::Holdings(lua_State* lua) : lua(lua) {
    static const bool ticking = [] {
        Engine::Loop::Add(Engine::Phase::EndOfFrame, [] {
            // By index: letting go may end a state.
            for (std::size_t index = 0; index < Live().size(); ++index) Live()[index]->Settle();
        });
        return true;
    }();
    (void)ticking;
    Live().push_back(this);
}

Holdings::~Holdings() { std::erase(Live(), this); }

void Holdings::Start() {
    for (std::uint32_t turn = 0; turn < turns; ++turn) OpenChunk(lua, false);
    SetWeakness(lua, false);
    openChunks[0] = OpenChunk(lua, true);
    openChunks[1] = OpenChunk(lua, false);
    lua_createtable(lua, static_cast<int>(mostFound), 0);
    foundList = luaL_ref(lua, LUA_REGISTRYINDEX);
    lua_newuserdata(lua, 0);
    mark = luaL_ref(lua, LUA_REGISTRYINDEX);
    PushSentinel(lua);
    lua_pop(lua, 1);
}

/// A new table of identities, with weak values. Raises for want of memory.
std::uint32_t Holdings::OpenChunk(lua_State* thread, bool prompt) {
    if (freeChunks.empty()) chunks.emplace_back();
    const std::uint32_t index = freeChunks.empty() ? static_cast<std::uint32_t>(chunks.size() - 1) : freeChunks.back();
    Chunk fresh;
    fresh.prompt = prompt;
    fresh.numbered.reserve(index < turns ? 1 : chunkRoom + 1);
    fresh.numbered.push_back(nullptr);
    // With room for all its numbers at once: grown as values came, each table left ten smaller arrays to free among
    // its values, and a full collection with many held took about a tenth longer.
    NewWeakTable(thread, "v", index < turns ? 0 : static_cast<int>(chunkRoom));
    fresh.reference = luaL_ref(thread, LUA_REGISTRYINDEX);
    if (!freeChunks.empty()) freeChunks.pop_back();
    chunks[index] = std::move(fresh);
    return index;
}

/// An unreferenced userdata, whose finaliser runs once in every cycle, after the weak tables have lost what was freed,
/// and makes the next one.
void Holdings::PushSentinel(lua_State* thread) {
    *static_cast<Holdings**>(lua_newuserdata(thread, sizeof(Holdings*))) = this;
    lua_newtable(thread);
    lua_pushcfunction(thread, &OnCycle);
    lua_setfield(thread, -2, "__gc");
    lua_setmetatable(thread, -2);
}

// A finaliser runs on whichever thread was running when the collector reached it.
int Holdings::OnCycle(lua_State* thread) {
    Holdings& self = **static_cast<Holdings**>(lua_touserdata(thread, 1));
    if (self.closing) return 0;
    ++self.cycles;
    self.cycleEnded = true;
    try {
        for (std::uint32_t index = 0; index < self.chunks.size(); ++index) {
            Chunk& chunk = self.chunks[index];
            if (chunk.reference == LUA_NOREF || !chunk.weak) continue;
            chunk.due = true;
            if (!std::exchange(chunk.queued, true)) self.scanning.push_back(index);
        }
        self.SetWeakness(thread, false);
        self.Settle(thread, stepBudget);  // Unless letting go is under way, which then does it.
        self.PushSentinel(thread);
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, what was freed is let go of later.
    }
    return 0;
}

/// At the end of a cycle, once a script has a finaliser: only once what it has brought back is back under its number
/// may a scan trust what it finds, so the scan is whole, and now.
void Holdings::EndCycle(lua_State* thread) {
    cycleEnded = false;
    if (!scriptFinalisers) return;
    Restore(thread);
    for (std::uint32_t chunk = 0; chunk < chunks.size(); ++chunk) ScanWhole(thread, chunk);
}

void Holdings::Settle(lua_State* thread, std::uint32_t budget) {
    if (settling || closing) return;
    settling = true;
    const Engine::ScopeExit done([this] { settling = false; });
    if (cycleEnded) EndCycle(thread);
    // Scanning first, since a table that the scan has emptied costs each cycle until it goes, unless the budget would
    // not pay for a call of the scan. Until the end of the cycle, a number that a script's finaliser has cleared may
    // yet be put back.
    while (budget >= callCost && !scanning.empty() && !scriptFinalisers) {
        const std::uint32_t index = scanning.front();
        const Scanning scanned = Scan(thread, index, budget);
        if (scanned == Scanning::stuck) break;
        if (scanned == Scanning::over) {
            scanning.pop_front();
            chunks[index].queued = false;
        }
    }
    ReleaseGone(budget);
    MoveOld(thread, budget);
}

void Holdings::ScanWhole(lua_State* thread, std::uint32_t chunk) {
    chunks[chunk].passing = false;
    chunks[chunk].due = true;
    std::uint32_t budget = UINT32_MAX;
    while (Scan(thread, chunk, budget) == Scanning::more) budget = UINT32_MAX;
}

/// Scans a part of one table, from where its pass has got to. A pass begins only once a cycle in which the table was
/// weak has ended since the last began, since only such a cycle clears numbers.
Holdings::Scanning Holdings::Scan(lua_State* thread, std::uint32_t index, std::uint32_t& budget) {
    Chunk* chunk = &chunks[index];
    if (chunk->reference == LUA_NOREF) return Scanning::over;
    if (!chunk->passing) {
        if (!chunk->due) return Scanning::over;
        chunk->due = false;
        chunk->passing = true;
        chunk->scanned = 0;
    }
    const auto last = static_cast<std::uint32_t>(chunk->numbered.size() - 1);
    if (chunk->scanned >= last) {
        chunk->passing = false;
        return chunk->due ? Scanning::more : Scanning::over;
    }
    const std::uint32_t most = std::clamp<std::uint32_t>(budget / foundCost, 1, mostFound);
    if (budget == 0 || scanFunction == 0 || !lua_checkstack(thread, 8)) return Scanning::stuck;
    const int base0 = lua_gettop(thread);
    const std::uint32_t from = chunk->scanned + 1, to = from - 1 + std::min(last - chunk->scanned, budget);
    // A table of new scene objects and components that holds nothing at all, as after a drop, has lost all its values:
    // Lua's own walk tells it at a fraction of the cost of the scan.
    if (from == 1 && chunk->placed > 0 && !chunk->prompt && index >= turns) {
        budget -= std::min(budget, callCost / 4);
        lua_rawgeti(thread, LUA_REGISTRYINDEX, chunk->reference);
        lua_pushnil(thread);
        const bool empty = lua_next(thread, -2) == 0;
        lua_settop(thread, base0);
        if (empty && GoWhole(thread, index)) return Scanning::over;
        chunk = &chunks[index];
    }

    const int base = lua_gettop(thread);
    lua_rawgeti(thread, LUA_REGISTRYINDEX, scanFunction);
    lua_rawgeti(thread, LUA_REGISTRYINDEX, chunk->reference);
    lua_rawgeti(thread, LUA_REGISTRYINDEX, foundList);
    lua_pushnumber(thread, from);
    lua_pushnumber(thread, to);
    lua_pushnumber(thread, most);
    lua_rawgeti(thread, LUA_REGISTRYINDEX, mark);
    if (lua_pcall(thread, 6, 2, 0) != 0) {
        lua_settop(thread, base);
        return Scanning::stuck;
    }
    const auto next = static_cast<std::uint32_t>(lua_tonumber(thread, base + 1));
    const auto found = static_cast<std::uint32_t>(lua_tonumber(thread, base + 2));
    lua_settop(thread, base);
    // What was found needs its number no more, and a table whose numbers have all gone goes at once. When all that
    // the table holds has gone, as after a drop, the numbers need not be read back.
    scanningChunk = index;
    const auto lose = [&](Identity* identity) {
        if (!identity || !identity->inUse) return;
        Unplace(*identity);
        gone.push_back({identity, identity->generation});
    };
    if (from == 1 && next > last && found == chunk->placed && !chunk->prompt && index >= turns) {
        scanningChunk = UINT32_MAX;
        budget -= std::min(budget, callCost + next - from + found);
        if (GoWhole(thread, index)) return Scanning::over;
        chunk = &chunks[index];
        scanningChunk = index;
    }
    if (from == 1 && next > last && found == chunk->placed) {
        for (std::uint32_t number = 1; number <= last; ++number) lose(chunk->numbered[number]);
    } else {
        lua_rawgeti(thread, LUA_REGISTRYINDEX, foundList);
        for (std::uint32_t slot = 1; slot <= found; ++slot) {
            lua_rawgeti(thread, -1, static_cast<int>(slot));
            const auto number = static_cast<std::size_t>(lua_tonumber(thread, -1));
            lua_pop(thread, 1);
            lose(number < chunk->numbered.size() ? chunk->numbered[number] : nullptr);
        }
        lua_pop(thread, 1);
    }
    scanningChunk = UINT32_MAX;
    budget -= std::min(budget, callCost + next - from + foundCost * found);
    chunk->scanned = next - 1;
    if (chunk->placed == 0 && index >= turns && !IsOpen(index)) {
        Retire(index);
        return Scanning::over;
    }
    return Scanning::more;
}

/// A table of scene objects and components whose values have all gone goes at once, and its identities are let go of
/// from its list, in turn. Answers whether it went: the table that new values go to goes only if another can be
/// opened.
bool Holdings::GoWhole(lua_State* thread, std::uint32_t index) {
    if (IsOpen(index)) {
        try {
            const std::uint32_t opened = OpenChunk(thread, false);
            openChunks[1] = opened;
        } catch (...) {  // Out of memory: it stays.
            return false;
        }
    }
    Chunk& chunk = chunks[index];
    luaL_unref(lua, LUA_REGISTRYINDEX, chunk.reference);
    chunk.reference = LUA_NOREF;
    chunk.gone = true;
    chunk.passing = false;
    chunk.scanned = 0;
    try {
        goneChunks.push_back(index);
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, they hold until the state closes.
    }
    return true;
}

void Holdings::ReleaseGone(std::uint32_t& budget) {
    // Letting go runs destructors, which may make userdata and find more gone.
    // The identities lie all over memory: each is fetched a few ahead of its turn, so that the waits overlap.
    constexpr std::size_t ahead = 8;
    for (; budget >= releaseCost && !gone.empty(); budget -= releaseCost) {
        if (gone.size() > ahead) __builtin_prefetch(gone[ahead].identity);
        const Gone entry = gone.front();
        gone.pop_front();
        if (entry.identity->inUse && entry.identity->generation == entry.generation) Release(*entry.identity);
    }
    while (budget >= releaseCost && !goneChunks.empty()) {
        const std::uint32_t index = goneChunks.front();
        for (; budget >= releaseCost && chunks[index].scanned + 1 < chunks[index].numbered.size();
             budget -= releaseCost) {
            const std::uint32_t number = ++chunks[index].scanned;
            if (number + ahead < chunks[index].numbered.size())
                __builtin_prefetch(chunks[index].numbered[number + ahead]);
            Identity* identity = chunks[index].numbered[number];
            if (identity && identity->inUse && identity->chunk == index && identity->number == number)
                Release(*identity);
        }
        if (chunks[index].scanned + 1 < chunks[index].numbered.size()) break;
        goneChunks.pop_front();
        chunks[index] = Chunk{};
        try {
            freeChunks.push_back(index);
        } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, the slot is not used again.
        }
    }
}

/// Its number is free again, its `key` is forgotten when the identity is used again, and what it held goes.
void Holdings::Release(Identity& identity) {
    ++visits;
    Unplace(identity);
    identity.inUse = false;
    ++identity.generation;
    std::exchange(identity.held, {}).Release(true);
    try {
        freeIdentities.push_back(&identity);
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, the identity is not used again.
    }
    const std::shared_ptr<void> owner = std::move(identity.owner);  // Last: its destructor may come back here.
}

/// Moves the scene objects' and components' values that Lua has kept for some cycles to the tables that take turns.
void Holdings::MoveOld(lua_State* thread, std::uint32_t& budget) {
    while (budget >= moveCost && !young.empty() && young.front().born + cyclesToMove <= cycles &&
           lua_checkstack(thread, 4)) {
        const Young entry = young.front();
        young.pop_front();
        Identity& identity = *entry.identity;
        budget -= std::min(budget, foundCost);
        if (!identity.inUse || identity.generation != entry.generation || identity.chunk < turns ||
            chunks[identity.chunk].gone)
            continue;
        budget -= std::min(budget, moveCost);
        lua_rawgeti(thread, LUA_REGISTRYINDEX, chunks[identity.chunk].reference);
        lua_rawgeti(thread, -1, static_cast<int>(identity.number));
        const Box* box = Box::At(thread, -1);
        if (box && box->identity == &identity && box->Current()) {
            const std::uint32_t chunk = identity.chunk, number = identity.number;
            lua_rawgeti(thread, LUA_REGISTRYINDEX, mark);
            lua_rawseti(thread, -3, static_cast<int>(number));
            Unplace(identity);
            try {
                Place(thread, identity, nextTurn, -1);
            } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, it holds until the state closes.
                identity.chunk = chunk;
                identity.number = 0;
            }
            nextTurn = (nextTurn + 1) % turns;
        }
        lua_pop(thread, 2);
    }
}

/// Puts back under its number each userdata that a script's finaliser has brought back since its number was cleared.
void Holdings::Restore(lua_State* thread) {
    if (keptWeakly == 0 || !lua_checkstack(thread, 8)) return;
    lua_rawgeti(thread, LUA_REGISTRYINDEX, keptWeakly);
    for (lua_pushnil(thread); lua_next(thread, -2) != 0;) {
        lua_pop(thread, 1);
        const Box* box = Box::At(thread, -1);
        if (!box || !box->Current() || box->identity->number == 0 || chunks[box->identity->chunk].gone) continue;
        lua_rawgeti(thread, LUA_REGISTRYINDEX, chunks[box->identity->chunk].reference);
        lua_rawgeti(thread, -1, static_cast<int>(box->identity->number));
        const bool cleared = lua_isnil(thread, -1);
        lua_pop(thread, 1);
        if (cleared) {
            lua_pushvalue(thread, -2);
            lua_rawseti(thread, -2, static_cast<int>(box->identity->number));
        }
        lua_pop(thread, 1);
    }
    lua_pop(thread, 1);
}

/// Sets the mode of each table that takes turns, for the cycle to come: weak values for all, or for the one whose turn
/// it is. Allocates nothing.
void Holdings::SetWeakness(lua_State* thread, bool allWeak) {
    for (std::uint32_t turn = 0; turn < turns; ++turn) {
        Chunk& chunk = chunks[turn];
        chunk.weak = allWeak || turn == cycles % turns;
        lua_rawgeti(thread, LUA_REGISTRYINDEX, chunk.reference);
        lua_getmetatable(thread, -1);
        if (chunk.weak)
            lua_pushliteral(thread, "v");
        else
            lua_pushnil(thread);
        lua_setfield(thread, -2, "__mode");
        lua_pop(thread, 2);
    }
}

/// An identity for `key`, which `known` finds from now on.
Identity& Holdings::NewIdentity(const Key& key) {
    Identity*& entry = known[key];
    // The one that stood for the same object before costs the map nothing; `freeIdentities` passes over it.
    if (entry && !entry->inUse) return *entry;
    while (!freeIdentities.empty() && freeIdentities.back()->inUse) freeIdentities.pop_back();
    if (freeIdentities.empty()) {
        try {
            entry = &pool.emplace_back();
        } catch (...) {
            if (!entry) known.erase(key);
            throw;
        }
    } else {
        Identity* identity = freeIdentities.back();
        freeIdentities.pop_back();
        // What it stood for before is forgotten now, rather than when it was let go of.
        if (identity->key != key) {
            if (const auto found = known.find(identity->key); found != known.end() && found->second == identity)
                known.erase(found);
        }
        entry = identity;
    }
    entry->key = key;
    return *entry;
}

/// Gives the identity a number in that table, under which lies the value in `slot`. Raises for want of memory, before
/// anything changes.
void Holdings::Place(lua_State* thread, Identity& identity, std::uint32_t index, int slot) {
    Chunk& chunk = chunks[index];
    std::uint32_t number = 0;
    const bool appended = chunk.freeNumbers.empty();
    if (appended) {
        chunk.numbered.push_back(&identity);
        number = static_cast<std::uint32_t>(chunk.numbered.size() - 1);
    } else {
        number = chunk.freeNumbers.back();
        chunk.freeNumbers.pop_back();
        chunk.numbered[number] = &identity;
    }
    const int top = lua_gettop(thread);
    try {
        lua_pushvalue(thread, slot);
        lua_rawgeti(thread, LUA_REGISTRYINDEX, chunk.reference);
        lua_insert(thread, -2);
        lua_rawseti(thread, -2, static_cast<int>(number));
    } catch (...) {  // A Lua error: the table could not grow.
        lua_settop(thread, top);
        if (appended) {
            chunk.numbered.pop_back();
        } else {
            chunk.numbered[number] = nullptr;
            chunk.freeNumbers.push_back(number);  // It was taken from there just now, so there is room.
        }
        throw;
    }
    lua_pop(thread, 1);
    ++chunk.placed;
    identity.chunk = index;
    identity.number = number;
}

/// Frees its number; a table of new values goes once it has none left and new values go elsewhere.
void Holdings::Unplace(Identity& identity) {
    if (identity.number == 0) return;
    Chunk& chunk = chunks[identity.chunk];
    chunk.numbered[identity.number] = nullptr;
    if (chunk.gone) {  // Its number has gone with its table.
        identity.number = 0;
        --chunk.placed;
        return;
    }
    try {
        chunk.freeNumbers.push_back(identity.number);
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, the number is not used again.
    }
    identity.number = 0;
    if (--chunk.placed == 0 && scanningChunk != identity.chunk) Retire(identity.chunk);
}

/// A table of new values that has none left goes, unless new values still go there: a cycle clears a weak table at a
/// cost for each number it has room for.
void Holdings::Retire(std::uint32_t index) {
    Chunk& chunk = chunks[index];
    if (chunk.placed > 0 || index < turns || IsOpen(index) || closing || chunk.reference == LUA_NOREF) return;
    luaL_unref(lua, LUA_REGISTRYINDEX, chunk.reference);
    chunk = Chunk{};
    try {
        freeChunks.push_back(index);
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, the slot is not used again.
    }
}

void Holdings::Collect(lua_State* thread) {
    SetWeakness(thread, true);
    lua_gc(thread, LUA_GCCOLLECT, 0);
    if (settling) return;  // Within letting go, which goes on with it.
    settling = true;
    const Engine::ScopeExit done([&] { settling = false; });
    if (cycleEnded) EndCycle(thread);
    // Scene objects and components are found by the steps after, a part at a time.
    if (!scriptFinalisers) {
        for (std::uint32_t index = 0; index < chunks.size(); ++index) {
            Chunk& chunk = chunks[index];
            if (chunk.reference == LUA_NOREF) continue;
            if (chunk.prompt) {
                ScanWhole(thread, index);
            } else {
                chunk.due = true;
                if (!std::exchange(chunk.queued, true)) scanning.push_back(index);
            }
        }
    }
    // What scene objects and components held waits for the steps after, a part at a time.
    std::deque<Gone> later;
    while (!gone.empty()) {
        const Gone entry = gone.front();
        gone.pop_front();
        if (entry.identity->deferred)
            later.push_back(entry);
        else if (entry.identity->inUse && entry.identity->generation == entry.generation)
            Release(*entry.identity);
    }
    gone.swap(later);
}

void Holdings::OverCollectGarbage() {
    // With the libraries, whose compiler it wants: compiled now, rather than within a step of the collector, which
    // would wait for the compiler.
    if (luaL_loadbuffer(lua, scanSource.data(), scanSource.size(), "=identities") != 0) lua_error(lua);
    lua_call(lua, 0, 1);
    // Every way through it, in tables of every kind of size, so that no step compiles a trace of its own.
    static constexpr std::string_view warming = R"(
        local scan, mark = ...
        local found = {}
        for _, size in ipairs({3, 60, 1000, 1025, 3000}) do
            for _, every in ipairs({1, 2, 7, 5000}) do
                for _, most in ipairs({1, 16, 1024}) do
                    local identities = {}
                    for number = 1, size do identities[number] = mark end
                    for number = 1, size, every do identities[number] = nil end
                    local from = 1
                    while from <= size do from = scan(identities, found, from, size, most, mark) end
                end
            end
        end
    )";
    if (luaL_loadbuffer(lua, warming.data(), warming.size(), "=warming") != 0) lua_error(lua);
    lua_pushvalue(lua, -2);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, mark);
    lua_call(lua, 2, 0);
    scanFunction = luaL_ref(lua, LUA_REGISTRYINDEX);

    lua_pushlightuserdata(lua, this);
    lua_getglobal(lua, "collectgarbage");
    lua_pushcclosure(lua, &CollectGarbage, 2);
    lua_setglobal(lua, "collectgarbage");

    // A finaliser lies in a metatable, which a proxy's is given after it is made.
    static constexpr std::string_view noting = R"(
        local noteFinaliser, newproxy, debug, getmetatable, setmetatable, rawset = ...
        local watch = { __newindex = function(metatable, key, value)
            if key == "__gc" then noteFinaliser() end
            rawset(metatable, key, value)
        end }
        _G.newproxy = function(base)
            local proxy = newproxy(base)
            if base == true then setmetatable(getmetatable(proxy), watch) end
            return proxy
        end
        local setUserdataMetatable = debug.setmetatable
        debug.setmetatable = function(value, metatable)
            if type(metatable) == "table" and metatable.__gc ~= nil then noteFinaliser() end
            return setUserdataMetatable(value, metatable)
        end
    )";
    if (luaL_loadbuffer(lua, noting.data(), noting.size(), "=finalisers") != 0) lua_error(lua);
    lua_pushlightuserdata(lua, this);
    lua_pushcclosure(lua, &OnScriptFinaliser, 1);
    for (const char* name : {"newproxy", "debug", "getmetatable", "setmetatable", "rawset"}) lua_getglobal(lua, name);
    lua_call(lua, 6, 0);
}

/// From now on, each value is also a weak key, which keeps one that a finaliser brings back.
int Holdings::OnScriptFinaliser(lua_State* thread) {
    auto& self = *static_cast<Holdings*>(lua_touserdata(thread, lua_upvalueindex(1)));
    if (self.scriptFinalisers) return 0;
    NewWeakTable(thread, "k");
    lua_pushvalue(thread, -1);
    self.keptWeakly = luaL_ref(thread, LUA_REGISTRYINDEX);
    for (const Chunk& chunk : self.chunks) {
        if (chunk.reference == LUA_NOREF) continue;
        lua_rawgeti(thread, LUA_REGISTRYINDEX, chunk.reference);
        for (lua_pushnil(thread); lua_next(thread, -2) != 0;) {
            if (Box::At(thread, -1)) {
                lua_pushboolean(thread, 1);
                lua_rawset(thread, -5);
            } else {
                lua_pop(thread, 1);
            }
        }
        lua_pop(thread, 1);
    }
    lua_pop(thread, 1);
    self.scriptFinalisers = true;
    return 0;
}

// The options of the base library's, so that a wrong one raises the same error.
int Holdings::CollectGarbage(lua_State* thread) {
    static const char* const options[] = {"stop",     "restart",    "collect",   "count", "step",
                                          "setpause", "setstepmul", "isrunning", nullptr};
    if (std::string_view(options[luaL_checkoption(thread, 1, "collect", options)]) == "collect") {
        static_cast<Holdings*>(lua_touserdata(thread, lua_upvalueindex(1)))->Collect(thread);
        lua_pushinteger(thread, 0);
        return 1;
    }
    lua_pushvalue(thread, lua_upvalueindex(2));
    lua_insert(thread, 1);
    lua_call(thread, lua_gettop(thread) - 1, LUA_MULTRET);
    return lua_gettop(thread);
}

bool Holdings::PushKnown(lua_State* thread, const Engine::Type& type, void* object) {
    const auto found = known.find({&type, object});
    if (found == known.end() || !found->second || !found->second->inUse || found->second->number == 0) return false;
    Identity& identity = *found->second;
    if (chunks[identity.chunk].gone) {
        Release(identity);
        return false;
    }
    lua_rawgeti(thread, LUA_REGISTRYINDEX, chunks[identity.chunk].reference);
    lua_rawgeti(thread, -1, static_cast<int>(identity.number));
    lua_remove(thread, -2);
    // The address may be that of an object destroyed earlier.
    const Box* box = Box::At(thread, -1);
    if (box && box->identity == &identity && box->Current() && box->Object()) return true;
    lua_pop(thread, 1);
    // Freed, unless a script's finaliser has it, which the end of the cycle finds.
    if (!box && !scriptFinalisers) Release(identity);
    return false;
}

void Holdings::Remember(lua_State* thread, Box& box, std::shared_ptr<void> owner) {
    const bool deferred = box.kind == Box::Kind::Borrowed && (box.type->IsA(Engine::TypeOf<Engine::SceneObject>()) ||
                                                              box.type->IsA(Engine::TypeOf<Engine::Component>()));
    Identity& identity = NewIdentity({box.type, box.object});
    try {
        std::uint32_t& open = openChunks[deferred ? 1 : 0];
        if (chunks[open].numbered.size() > chunkRoom && chunks[open].freeNumbers.empty()) {
            const std::uint32_t full = open;
            open = OpenChunk(thread, !deferred);
            Retire(full);  // If its last value has gone meanwhile.
        }
        Place(thread, identity, open, -1);
    } catch (...) {
        try {
            freeIdentities.push_back(&identity);
        } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, the identity is not used again.
        }
        throw;
    }
    identity.inUse = true;
    identity.owner = std::move(owner);
    identity.deferred = deferred;
    if (box.kind == Box::Kind::Borrowed && box.guard.id != 0) {
        identity.held = box.guard;
        identity.held.Hold(true);
    }
    box.identity = &identity;
    box.generation = identity.generation;
    try {
        if (identity.deferred) young.push_back({&identity, identity.generation, cycles});
        if (scriptFinalisers) {
            lua_rawgeti(thread, LUA_REGISTRYINDEX, keptWeakly);
            lua_pushvalue(thread, -2);
            lua_pushboolean(thread, 1);
            lua_rawset(thread, -3);
            lua_pop(thread, 1);
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory, it stays where it is.
    }
    Settle(thread, valueBudget);
}

void Holdings::ReleaseAll() {
    for (Identity& identity : pool)
        if (identity.inUse) Release(identity);
    known.clear();
}

}  // namespace Script
