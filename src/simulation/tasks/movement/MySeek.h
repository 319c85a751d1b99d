#pragma once

#include "simulation/tasks/movement/TurningWalk.h"

namespace Assets::Scripts::AI {

/// Walks a chef or a customer to a place in the kitchen, and plans again when it is stuck. It turns on the spot before
/// its first walk only. With `UseAITreeTarget` the place is "TargetPosition" and "TargetRotation".
class MySeek : public TurningWalk {
public:
    MySeek();

    void OnWake() override;
    Engine::TaskStatus OnTick() override;
    void OnReset() override { SetWalkState(true); }

    /// From the walking animation to the idle one that goes with it.
    void RevertState() override;
    void SetWalkState(bool walking) override;

    bool bCanContinueWalk = false;  ///< On arrival it keeps its position and its animation, for the next walk.

private:
    void TakeTreeTarget();
    Engine::TaskStatus Walk();
    Engine::TaskStatus Arrive();
    Engine::TaskStatus Teleport();
    Engine::TaskStatus Succeed();
    void SetOut();

    int manType = 0;
    int myId = 0;
};

}  // namespace Assets::Scripts::AI
