/*
 * Chooses what a stroller does next by one weighted draw, and picks the destination in the same
 * tick when the draw says walk.
 */
#include "simulation/tasks/stroller/RandomMapNpcNextAction.h"

#include "simulation/tasks/stroller/StrollTarget.h"

using namespace Engine;

namespace {

constexpr int lastWalk = 5, lastLook = 7, lastIdle = 9;
constexpr int shortestReach = 4;

}  // namespace

TaskStatus RandomMapNpcNextAction::OnTick() {
    // The upper bound is exclusive, so this draws 1 to 9: 1–5 walk, 6–7 look, 8–9 idle.
    const int drawn = Random::Range(1, lastIdle + 1);
    GetVariables().Set("NextAction", std::string(drawn <= lastWalk ? "walk" : drawn <= lastLook ? "look" : "idle"));
    if (drawn <= lastWalk) PickStrollTarget(*this);
    return TaskStatus::Success;
}

Vec3 RandomMapNpcNextAction::RandomPoint(Vec3 center, float distance) {
    return CSUtilManager::RandomPointWithReach(center, distance, shortestReach);
}
