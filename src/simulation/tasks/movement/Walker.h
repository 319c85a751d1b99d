#pragma once

#include "engine/scene/Transform.h"

/// Moves a transform in a straight line. It walks in the parent's space, but looks and stops in the world's.
class Walker {
public:
    void MoveToPosition(Engine::Vec3 point);
    void WalkUpdate();
    void FinishWalk();
    void CancelWalk();

    /// Only cancels.
    void WalkToPosition(Engine::Vec3) { CancelWalk(); }
    void WalkThePath() {}

    Engine::Vec3 targetPosition;
    Engine::Ref<Engine::Transform> target;
    float speed = 5;
    bool isWalking = false;
    bool isFinish = false;
};
