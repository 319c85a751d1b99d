// A town full of walking characters: a frame must grow with their number and no faster, and add little to the steering.

#include <recastnavigation/DetourCrowd.h>

#include "core/framework/BaseBehaviour.h"
#include "engine/assets/FolderStore.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/SceneObject.h"
#include "engine/trees/BehaviourTree.h"
#include "support/Ratio.h"

using namespace Engine;

namespace {

// Given both to the clock and to the crowd's own update, so that the two sides steer by the same
// step.
constexpr float frameTime = 0.02f;
constexpr float roomForOne = 12;  // Square units.
// The least distance from start to target. Warm-up and timing make 250 frames of 0.02 s, or 5 s;
// at 1.2 units a second that is 6 units, half of this.
constexpr float walkLength = 12;
constexpr int warmUpFrames = 50, timedFrames = 200;

void WriteContent() {
    Files::Write(Bench::Folder() + "/person.controller.json", R"({"layers": [{"name": "Base", "states": [
        {"name": "Walk", "clip": {"length": 1, "loop": true}}]}]})");
    Files::Write(Bench::Folder() + "/walk.tree.json", R"({"variables": {"TargetPosition": {"vector": [0, 0, 0]}},
        "root": {"task": "Assets.Scripts.AI.RandomSeek", "speed": 1.2}})");
    Files::Write(Bench::Folder() + "/person.template.json", R"({"components": [
        {"type": "Animator", "controller": "person.controller.json"}, {"type": "NavAgent"},
        {"type": "NavObstacle", "enabled": false}, {"type": "BehaviourTree", "asset": "walk.tree.json"}]})");
    Files::Write(Bench::Folder() + "/town.template.json", R"({
        "components": [{"type": "NavSurface", "settings": {"cellSize": 0.25}}],
        "children": [{"position": [0, -0.5, 0], "components": [{"type": "BoxCollider"}]}]})");
}

/// A square on which everybody is under way, and stays so for as long as the measurement lasts.
SceneObject& Populate(FolderStore& content, int count) {
    const auto load = [&](const char* path) -> SceneObject& {
        return static_cast<SceneObject&>(Require(content.Load(path, TypeOf<SceneObject>()), path));
    };
    // The area grows with the count, which keeps the density equal: 500 people get a half side of
    // about 38.7, 50 get about 12.2.
    const float half = std::sqrt(static_cast<float>(count) * roomForOne) / 2;
    const auto anywhere = [&] { return Vec3{Random::Range(-half, half), 0, Random::Range(-half, half)}; };
    // Seeded anew for each town, so that both towns of 500 draw their starts and targets from the
    // same sequence.
    Random::Seed(1);

    SceneObject& town = Instantiate(load("town.template.json"));
    town.GetTransform().GetChild(0).SetLocalScale({2 * half + 2, 1, 2 * half + 2});
    for (int i = 0; i < count; ++i) {
        SceneObject& person = load("person.template.json").CloneUnder(&town.GetTransform());
        const Vec3 start = anywhere();
        // Drawn again until it is far enough. The corners lie sqrt(6 * count) from the centre,
        // about 17.3 for 50 people; below 24 people that falls under 12, and a start near the
        // centre would loop forever.
        Vec3 target = anywhere();
        while (Distance(start, target) < walkLength) target = anywhere();
        person.GetTransform().SetPosition(start);
        person.RequireComponent<BehaviourTree>().variables.Set("TargetPosition", target);
    }
    for (int frame = 0; frame < warmUpFrames; ++frame) Loop::RunFrame();
    return town;
}

// Each run builds and destroys a town of its own outside the timed loop, warm-up included, so only
// `step` is measured.
Bench::Body InTownOf(int count, void (*step)(dtCrowd&)) {
    return [=](benchmark::State& run) {
        FolderStore content(Bench::Folder());
        SceneObject& town = Populate(content, count);
        dtCrowd& crowd = town.RequireComponent<NavSurface>().GetCrowd()->Native();
        for (auto _ : run) step(crowd);
        Destroy(&town);
        Loop::RunFrame();
    };
}

void WholeFrame(dtCrowd&) { Loop::RunFrame(); }
// Leaves out the engine's loop altogether: no scripts, animators or trees run, only the library's
// steering of the agents that `Populate` set walking.
void SteeringAlone(dtCrowd& crowd) { crowd.update(frameTime, nullptr); }

}  // namespace

void Bench::Register() {
    Clock::SetStep(frameTime);
    WriteContent();
    const Side busy{"A frame with 500 walking characters", InTownOf(500, &WholeFrame), timedFrames};
    // Ten times the people would cost 10 times as much if growth were linear, so 12 leaves a fifth
    // on top.
    Compare(busy, {"50 at the same density", InTownOf(50, &WholeFrame), timedFrames}, 12);
    Compare(busy, {"The crowd library's update of the same agents", InTownOf(500, &SteeringAlone), timedFrames}, 2);
}
