/*
 * Moves by speed and frame time until the target is reached.
 */
#include "simulation/tasks/movement/Walker.h"

#include "engine/base/Clock.h"

using namespace Engine;

void Walker::MoveToPosition(Vec3 point) {
    isWalking = true;
    isFinish = false;
    targetPosition = point;
    target->LookAt(point);
}

void Walker::WalkUpdate() {
    if (!isWalking) return;
    const Vec3 here = target->GetLocalPosition();
    if (const float left = Distance(here, targetPosition); left > 0) {
        // At speed 5 and 0.02 s a tick covers 0.1: with 0.4 left the share is 0.25, with 0.05 left
        // it lands exactly.
        const float share = Clock::DeltaTime() * speed / left;
        target->SetLocalPosition(share < 1 ? Lerp(here, targetPosition, share) : targetPosition);
    }
    if (Approximately(target->GetLocalPosition(), targetPosition)) FinishWalk();
}

void Walker::FinishWalk() {
    CancelWalk();
    isFinish = true;
}

// Leaves `isFinish` alone, so only `FinishWalk` reports an arrival.
void Walker::CancelWalk() {
    isWalking = false;
    targetPosition = target->GetPosition();
}
