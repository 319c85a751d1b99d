/*
 * Spreads an action over ticks: the first draws the duration and calls `DoAction`, later ones
 * compare the elapsed time, and `OnEnd` readies the task for another run.
 */
#include "simulation/tasks/TimedAction.h"

#include "engine/base/Random.h"

using namespace Engine;

TaskStatus TimedAction::OnTick() {
    if (!bActionUp) {
        actionTime = DrawDuration();
        // `DoAction` may lead back into `OnEnd`, which the changed count reveals.
        const unsigned endsBefore = endCount;
        DoAction();
        if (endCount != endsBefore) return TaskStatus::Failure;  // The scripts have stopped it; it must start afresh.
        beginTime = Now();
        bActionUp = true;
    }
    if (!(actionTime <= Now() - beginTime)) return TaskStatus::Running;
    bActionUp = false;
    return TaskStatus::Success;
}

void TimedAction::OnEnd() {
    bActionUp = false;
    ++endCount;
    DoActionOver();
}

float TimedAction::DrawDuration() const { return Random::Range(randomWaitMin.Get(), randomWaitMax.Get()); }
