// The scripts' collector with many engine objects held by Lua, against the same heap holding plain tables instead.

#include <ctime>

#include "engine/scene/SceneObject.h"
#include "script/State.h"
#include "support/Ratio.h"

using namespace Engine;

namespace {

constexpr int held = 50'000;

/// A bound state whose global `held` lists so many engine objects, or as many plain tables.
std::shared_ptr<Script::State> Heap(bool ofObjects) {
    auto lua = std::make_shared<Script::State>(std::make_shared<Script::FileLoader>());
    lua->Bind();
    if (ofObjects) {
        const Script::Table list = lua->NewTable();
        SceneObject& town = SceneObject::Create("town");
        for (int i = 1; i <= held; ++i)
            list.Set(i, &SceneObject::Create(fmt::format("house{}", i), &town.GetTransform()));
        lua->Globals().Set("held", list);
    } else {
        lua->DoString(fmt::format("held = {{}} for i = 1, {} do held[i] = {{}} end", held));
    }
    lua->CollectGarbage();
    return lua;
}

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The most processor time, in milliseconds, that one of the collector's smallest steps took in a whole cycle.
double LongestStep(Script::State& lua) {
    const std::uint64_t cycle = lua.CollectionCycles();
    double longest = 0;
    while (lua.CollectionCycles() < cycle + 2) {  // From wherever the first stands, one whole cycle.
        const double start = CpuMilliseconds();
        lua.StepGarbage(0);
        if (lua.CollectionCycles() > cycle) longest = std::max(longest, CpuMilliseconds() - start);
    }
    return longest;
}

/// The longest steps of both heaps, taking turns, and the least of each, since the machine can only add time.
void ReportLongestStep(Script::State& objects, Script::State& tables) {
    double subject = 1e9, yardstick = 1e9;
    for (int round = 0; round < 7; ++round) {
        subject = std::min(subject, LongestStep(objects));
        yardstick = std::min(yardstick, LongestStep(tables));
    }
    constexpr double target = 1.3;
    const double ratio = subject / yardstick;
    fmt::print(
        "| The longest step of the collector, 50,000 engine objects held ({:.3f} ms) | 50,000 plain tables "
        "({:.3f} ms) | {:.2f} | {} | {} |\n",
        subject, yardstick, ratio, target, ratio <= target ? "met" : "**missed**");
}

Bench::Body Collecting(std::shared_ptr<Script::State> lua) {
    return [=](benchmark::State& run) {
        for (auto _ : run) lua->CollectGarbage();
    };
}

}  // namespace

void Bench::Register() {
    const auto objects = Heap(true), tables = Heap(false);
    Compare({"A full collection, 50,000 engine objects held by Lua", Collecting(objects)},
            {"50,000 plain tables", Collecting(tables)}, 1.3);
    ReportLongestStep(*objects, *tables);
}
