// The life of many objects: the cost must grow with their number and no faster.

#include "engine/base/Clock.h"
#include "engine/base/Loop.h"
#include "engine/scene/SceneObject.h"
#include "support/Ratio.h"

using namespace Engine;

namespace {

// Gives each object some work in every frame, so that the ticks have a cost to measure.
class Spinner : public Component {
    void OnFrame() override { GetTransform().Rotate({0, 1, 0}); }
};

// The names and paths are made in advance, so that formatting them is not timed.
Bench::Body LifeOf(int count) {
    std::vector<std::string> names, paths;
    for (int i = 0; i < count; ++i) {
        names.push_back(fmt::format("house{}", i));
        paths.push_back("/town/" + names.back());
    }
    return [=](benchmark::State& run) {
        for (auto _ : run) {
            SceneObject& town = SceneObject::Create("town");
            for (const std::string& name : names)
                SceneObject::Create(name, &town.GetTransform()).AddComponent<Spinner>();
            for (int frame = 0; frame < 3; ++frame) Loop::RunFrame();
            for (const std::string& path : paths) Destroy(&Require(SceneObject::Find(path), path));
            Destroy(&town);
            // This frame keeps the loop's own work after the destruction inside the timed
            // iteration.
            Loop::RunFrame();
        }
    };
}

}  // namespace

void Bench::Register() {
    Clock::SetStep(0.02);
    // Ten times the objects should take about ten times as long. The target of 12 leaves a fifth
    // for noise, while a quadratic cost would come near 100.
    Compare({"Create, tick, find and destroy 10,000 objects", LifeOf(10'000)}, {"1,000 objects", LifeOf(1'000)}, 12);
}
