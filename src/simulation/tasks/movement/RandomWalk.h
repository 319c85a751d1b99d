#pragma once

#include "simulation/tasks/movement/TurningWalk.h"

namespace Assets::Scripts::AI {

/// Wanders to a random point near `center`. A run waits for a tick, picks its point, turns, and walks; being stuck ends
/// it with success too.
class RandomWalk : public TurningWalk {
public:
    RandomWalk();

    Engine::TaskStatus OnTick() override;
    void OnPause(bool paused) override;

    /// Picks a point, which also becomes "TargetPosition".
    void ResetTarget();

    float dis = 0.04f;  ///< Of arrival.
    Engine::Vec3 center;
    float moveMinDis = 1;
    float moveMaxDis = 1;

private:
    Engine::TaskStatus Walk();
    Engine::TaskStatus Succeed();
    bool IsStuck() const;

    bool bDowaitOneFrame = true;
    bool bDowaitTwoFrame = true;
};

}  // namespace Assets::Scripts::AI
