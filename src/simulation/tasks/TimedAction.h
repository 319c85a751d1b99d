#pragma once

#include "engine/trees/Task.h"
#include "engine/trees/Variables.h"

/// An action that draws a duration on the first tick of a run, does its deed, and succeeds when the time has passed.
class TimedAction : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override;
    void OnEnd() override;

    virtual void DoAction() = 0;
    virtual void DoActionOver() {}
    void StopAction() {}

    /// Lengthens or shortens the current run.
    void ResetActionTime(float seconds) { actionTime = seconds; }

    float actionTime = 4;
    bool bActionUp = false;  ///< From the first tick of a run to its end.
    float beginTime = 0;
    Engine::Shared<float> randomWaitMin = 1;
    Engine::Shared<float> randomWaitMax = 1;

protected:
    virtual float DrawDuration() const;

private:
    unsigned endCount = 0;
};
