/*
 * Snaps once to a new target, then glides by damping towards a goal held within reach.
 */
#include "core/components/SmoothFollow.h"

#include "engine/base/Clock.h"

namespace Velmor::Component {

using namespace Engine;

void SmoothFollow::SetActiveTarget(Transform& target, float x, float y, float speed) {
    mTarget = target;
    xOffset = x;
    yOffset = y;
    maxSpeed = speed;
    const Vec3 at = target.GetPosition();
    GetTransform().SetPosition({std::trunc(at.x + xOffset), std::trunc(at.y - yOffset), at.z});
}

void SmoothFollow::OnLateUpdate() {
    if (!mTarget) return;
    // A spring is never pulled further than it could close at that speed.
    const Vec3 from = GetTransform().GetPosition();
    // At a speed of 10000 and a damp time of 0.2, the goal lies at most 2000 away. The lower bound
    // keeps a zero damp time from pinning the goal to the current position.
    const Vec3 goal = from + ClampLength(mTarget->GetPosition() - from, maxSpeed * std::max(dampTime, 1e-4f));
    GetTransform().SetPosition(SmoothDamp(from, goal, velocity, dampTime, Clock::DeltaTime()));
}

}  // namespace Velmor::Component
