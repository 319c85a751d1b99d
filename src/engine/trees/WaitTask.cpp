/*
 * Waits by comparing the clock with a start time, which `OnPause` moves on by the length of the
 * pause.
 */
#include "engine/trees/WaitTask.h"

#include "engine/base/Random.h"

namespace Engine {

void WaitTask::OnStart() {
    startTime = Now();
    duration = randomWait.Get() ? Random::Range(randomWaitMin.Get(), randomWaitMax.Get()) : waitTime.Get();
}

TaskStatus WaitTask::OnTick() { return startTime + duration < Now() ? TaskStatus::Success : TaskStatus::Running; }

// Started at 10 for 3 and paused from 11 to 15, the start becomes 14 and the wait ends after 17.
void WaitTask::OnPause(bool paused) {
    if (paused)
        pauseTime = Now();
    else
        startTime += Now() - pauseTime;
}

}  // namespace Engine
