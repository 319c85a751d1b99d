/*
 * Hands the movement to a `Walker` and waits for its finish flag, then applies the final rotation.
 */
#pragma once

#include "engine/trees/Task.h"
#include "engine/trees/Variables.h"
#include "simulation/tasks/movement/Walker.h"

namespace Assets::Scripts::AI {

/// Walks to a local position in a straight line, without the navigation mesh. The zero vector is no target.
class MySeek2 : public Engine::ActionTask {
public:
    // Replaces the whole walker, so a restart also drops a walk under way. The speed is copied
    // here, and a later change to it counts only after the next waking or restart.
    void OnWake() override { walerHandler = {.target = GetTransform(), .speed = speed.Get()}; }
    void OnTreeRestart() override { OnWake(); }

    Engine::TaskStatus OnTick() override {
        if (Approximately(position.Get(), Engine::Vec3::zero)) return Engine::TaskStatus::Failure;
        // The target is taken when a walk begins, so a change during the walk is not followed. A
        // finished walker is no longer walking, which lets the next run start a new one.
        if (!walerHandler.isWalking) walerHandler.MoveToPosition(position.Get());
        walerHandler.WalkUpdate();
        if (!walerHandler.isFinish) return Engine::TaskStatus::Running;
        GetTransform().SetLocalEulerAngles(rotation.Get());
        return Engine::TaskStatus::Success;
    }

    void SetWalkState(bool) {}
    void SetWalkTargetPosition() {}

    Engine::Shared<float> speed = 2;
    Engine::Shared<float> angularSpeed;
    Engine::Shared<float> arriveDistance = 0.1f;
    Engine::Shared<Engine::Vec3> position;
    Engine::Shared<Engine::Vec3> rotation;

private:
    Walker walerHandler;
};

}  // namespace Assets::Scripts::AI
