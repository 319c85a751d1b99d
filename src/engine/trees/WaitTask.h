#pragma once

#include "engine/trees/Task.h"
#include "engine/trees/Variables.h"

namespace Engine {

/// Succeeds once its time has passed. Time spent paused does not count.
class WaitTask : public ActionTask {
public:
    void OnStart() override;
    TaskStatus OnTick() override;
    void OnPause(bool paused) override;

    Shared<float> waitTime = 1;
    Shared<bool> randomWait;  ///< Draws the time between the two bounds instead.
    Shared<float> randomWaitMin = 1;
    Shared<float> randomWaitMax = 1;

private:
    float startTime = 0;
    float duration = 0;
    float pauseTime = 0;
};

}  // namespace Engine
