// The scripts' collector with many engine objects held by Lua, against the same heap holding plain tables instead,
// and against userdata of LuaJIT's own with the least that keeping one value for each object costs.

#include <ctime>
#include <fstream>

#include <lua.hpp>
#include <unistd.h>

#include "engine/base/Loop.h"
#include "engine/scene/SceneObject.h"
#include "script/Box.h"
#include "script/State.h"
#include "support/Ratio.h"

using namespace Engine;

namespace {

constexpr int rounds = 7;

/// So many scene objects, made once, whose values the heaps of engine values hold.
const std::vector<SceneObject*>& Houses(int count) {
    static std::vector<SceneObject*> houses;
    static SceneObject& town = SceneObject::Create("town");
    while (static_cast<int>(houses.size()) < count)
        houses.push_back(&SceneObject::Create(fmt::format("house{}", houses.size() + 1), &town.GetTransform()));
    return houses;
}

/// What a heap holds: engine objects' values, or a yardstick for them.
enum class Held {
    objects,
    tables,
    /// Userdata of the same size as an engine object's, with one metatable and no finaliser, each also the value of
    /// a table of identities with weak values: the least that one value for each object costs LuaJIT itself.
    userdata,
};

/// `held, identities = require("bare").Fill(count)`.
int OpenBare(lua_State* lua) {
    lua_newtable(lua);
    lua_pushcfunction(lua, [](lua_State* lua) {
        const int count = static_cast<int>(luaL_checkinteger(lua, 1));
        lua_newtable(lua);  // Grown as the others' lists are.
        lua_createtable(lua, count, 0);
        lua_newtable(lua);
        lua_pushliteral(lua, "v");
        lua_setfield(lua, -2, "__mode");
        lua_setmetatable(lua, -2);
        lua_newtable(lua);
        for (int i = 1; i <= count; ++i) {
            lua_newuserdata(lua, sizeof(Script::Box));
            lua_pushvalue(lua, -2);
            lua_setmetatable(lua, -2);
            lua_pushvalue(lua, -1);
            lua_rawseti(lua, -4, i);
            lua_rawseti(lua, -4, i);
        }
        lua_pop(lua, 1);
        return 2;
    });
    lua_setfield(lua, -2, "Fill");
    return 1;
}

std::shared_ptr<Script::State> NewState() {
    auto lua = std::make_shared<Script::State>(std::make_shared<Script::FileLoader>());
    lua->Bind();
    lua->Preload("bare", &OpenBare);
    return lua;
}

/// Sets the global `held` to a list of so many engine objects' values, or of as many of a yardstick's.
void Fill(Script::State& lua, Held what, int count) {
    if (what == Held::objects) {
        const Script::Table list = lua.NewTable();
        const std::vector<SceneObject*>& houses = Houses(count);
        for (int i = 1; i <= count; ++i) list.Set(i, houses[i - 1]);
        lua.Globals().Set("held", list);
    } else if (what == Held::tables) {
        lua.DoString(fmt::format("held = {{}} for i = 1, {} do held[i] = {{}} end", count));
    } else {
        lua.DoString(fmt::format("held, identities = require('bare').Fill({})", count));
    }
    lua.CollectGarbage();
}

std::shared_ptr<Script::State> Heap(Held what, int count) {
    auto lua = NewState();
    Fill(*lua, what, count);
    return lua;
}

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The most processor time, in milliseconds, that one of the collector's smallest steps took until so many more
/// cycles had ended, counting from the first that ends.
double LongestStep(Script::State& lua, int cycles) {
    const std::uint64_t cycle = lua.CollectionCycles();
    double longest = 0;
    while (lua.CollectionCycles() < cycle + 1 + cycles) {
        const double start = CpuMilliseconds();
        lua.StepGarbage(0);
        if (lua.CollectionCycles() > cycle) longest = std::max(longest, CpuMilliseconds() - start);
    }
    return longest;
}

struct Measured {
    std::string name;
    std::function<double()> measure;
    /// Of a yardstick: the most that the subject may take, as a multiple of it; 0 for one shown only for comparison.
    double target = 0;
};

/// The least of several rounds of the subject and of each yardstick, taking turns, since the machine can only add
/// time: a row for each yardstick.
void ReportLeast(const Measured& subject, const std::vector<Measured>& yardsticks) {
    double least = 1e9;
    std::vector<double> leastYardstick(yardsticks.size(), 1e9);
    for (int round = 0; round < rounds; ++round) {
        least = std::min(least, subject.measure());
        for (std::size_t index = 0; index < yardsticks.size(); ++index)
            leastYardstick[index] = std::min(leastYardstick[index], yardsticks[index].measure());
    }
    for (std::size_t index = 0; index < yardsticks.size(); ++index) {
        const double ratio = least / leastYardstick[index], target = yardsticks[index].target;
        fmt::print("| {} ({:.3f} ms) | {} ({:.3f} ms) | {:.2f} | {} | {} |\n", subject.name, least,
                   yardsticks[index].name, leastYardstick[index], ratio, target > 0 ? fmt::format("{}", target) : "",
                   target == 0       ? "for comparison"
                   : ratio <= target ? "met"
                                     : "**missed**");
    }
}

Bench::Body Collecting(std::shared_ptr<Script::State> lua) {
    return [=](benchmark::State& run) {
        for (auto _ : run) lua->CollectGarbage();
    };
}

/// Each collection follows the drop of one engine object's value.
Bench::Body CollectingAfterADrop(std::shared_ptr<Script::State> lua) {
    return [=](benchmark::State& run) {
        static SceneObject& dropped = SceneObject::Create("dropped");
        for (auto _ : run) {
            run.PauseTiming();
            lua->Globals().Set("dropped", &dropped);
            lua->Globals().Set("dropped", nullptr);
            run.ResumeTiming();
            lua->CollectGarbage();
        }
    };
}

/// The longest step in the cycles after the values of so many engine objects, or as many of a yardstick's, are
/// dropped at once, until whatever they held has been let go of.
std::function<double()> Dropping(Script::State& lua, Held what, int count) {
    return [&lua, what, count] {
        Fill(lua, what, count);
        lua.DoString("held = nil");
        return LongestStep(lua, 3);
    };
}

/// A full collection, in milliseconds of processor time, after so many engine values, or as many of a yardstick's,
/// were made and dropped while the collector was stopped.
std::function<double()> CollectingAfterAStop(Held what, int count) {
    return [what, count] {
        const auto lua = NewState();
        lua->DoString("collectgarbage('stop')");
        Fill(*lua, what, count);
        lua->DoString("held = nil");
        const double start = CpuMilliseconds();
        lua->CollectGarbage();
        return CpuMilliseconds() - start;
    };
}

std::string Count(int count) { return count == 50'000 ? "50,000" : "100,000"; }

/// The yardsticks' names, for so many.
std::string Tables(int count) { return fmt::format("{} plain tables", Count(count)); }
std::string Userdata(int count) {
    return fmt::format("{} userdata of LuaJIT's own, in one table of identities with weak values", Count(count));
}

void RegisterHeld(int count) {
    const auto objects = Heap(Held::objects, count), tables = Heap(Held::tables, count),
               userdata = Heap(Held::userdata, count);
    const std::string collection = fmt::format("A full collection, {} engine objects held by Lua", Count(count));
    Bench::Compare({collection, Collecting(objects)}, {Tables(count), Collecting(tables)}, 1.3);
    Bench::Compare({collection, Collecting(objects)}, {Userdata(count), Collecting(userdata)}, 1.3);
    const auto longest = [](const std::shared_ptr<Script::State>& lua) { return [=] { return LongestStep(*lua, 1); }; };
    ReportLeast(
        {fmt::format("The longest step of the collector, {} engine objects held", Count(count)), longest(objects)},
        {{Tables(count), longest(tables), 1.3}, {Userdata(count), longest(userdata), 1.3}});
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// A script that makes and destroys 50 scene objects a frame, each with a sprite renderer: the highest Lua heap and
/// resident memory over the first 100,000 objects, and over the 900,000 after them.
void ReportChurn() {
    const auto lua = NewState();
    const Script::Function churn = lua->DoString(R"(
        return function()
            for i = 1, 50 do
                local object = Engine.SceneObject.New("churned")
                object:AddComponent(Engine.SpriteRenderer)
                Engine.Object.Destroy(object)
            end
            return collectgarbage("count")
        end
    )")
                                       .front()
                                       .As<Script::Function>();
    double heap[2] = {}, resident[2] = {};
    for (int frame = 0; frame < 20'000; ++frame) {
        const double kilobytes = churn.Call<double>();
        Loop::RunFrame();
        const int part = frame < 2'000 ? 0 : 1;
        heap[part] = std::max(heap[part], kilobytes / 1024);
        resident[part] = std::max(resident[part], static_cast<double>(ResidentBytes()) / (1 << 20));
    }
    for (const auto& [what, mark] : {std::pair{"Lua heap", heap}, std::pair{"Resident memory", resident}}) {
        const double ratio = mark[1] / mark[0];
        fmt::print(
            "| {}, highest over the 900,000 scene objects made and destroyed after the first ({:.1f} MB) | over the "
            "first 100,000 ({:.1f} MB) | {:.2f} | 1.1 | {} |\n",
            what, mark[1], mark[0], ratio, ratio <= 1.1 ? "met" : "**missed**");
    }
}

}  // namespace

void Bench::Register() {
    for (const int count : {50'000, 100'000}) RegisterHeld(count);
    const auto tables = Heap(Held::tables, 1'000'000);
    Compare({"A full collection right after one engine object's value was dropped, a million tables held",
             CollectingAfterADrop(tables)},
            {"with none dropped", Collecting(tables)}, 1.3);
    const auto dropping = NewState(), droppingTables = NewState(), droppingUserdata = NewState();
    ReportLeast({"The longest step after 50,000 engine values are dropped", Dropping(*dropping, Held::objects, 50'000)},
                {{"50,000 plain tables dropped", Dropping(*droppingTables, Held::tables, 50'000), 3},
                 {Userdata(50'000) + ", dropped", Dropping(*droppingUserdata, Held::userdata, 50'000), 3}});
    ReportLeast({"The first full collection after 200,000 engine values were made and dropped with the collector "
                 "stopped",
                 CollectingAfterAStop(Held::objects, 200'000)},
                {{"200,000 plain tables", CollectingAfterAStop(Held::tables, 200'000), 0},
                 {"200,000 userdata of LuaJIT's own, in one table of identities with weak values",
                  CollectingAfterAStop(Held::userdata, 200'000), 1.3}});
    ReportChurn();
}
