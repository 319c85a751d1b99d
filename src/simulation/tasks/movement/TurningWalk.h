#pragma once

#include "simulation/tasks/movement/AgentWalk.h"

/// A walk that may begin with a turn on the spot, in a few equal steps.
class TurningWalk : public AgentWalk {
protected:
    explicit TurningWalk(float rotateFrameCount) : rotateFrameCount(rotateFrameCount) {}

    /// Counts the tick, and answers whether the turn takes it. The tick after the last step only ends the turn.
    bool Turn();

    bool bWaitRotate = true;

private:
    float rotateAngle = 0;
    float rotateFrameCount;
};
