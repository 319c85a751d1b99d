/*
 * Moves the object along a line from where it stood at `SetTarget` to the target's present
 * position, so a moving target bends the path but does not delay the arrival.
 */
#include "camera/behaviours/EfxMove.h"

#include "engine/base/Clock.h"

using namespace Engine;

void EfxMove::SetTarget(Transform* goal, float seconds, Script::Value value, Callback callback) {
    target = goal;
    duration = seconds;
    param = std::move(value);
    arriveCallBack = std::move(callback);
    startPos = GetTransform().GetPosition();
    bStop = false;
    moveTime = 0;
}

void EfxMove::OnFrame() {
    if (!target || bStop) return;
    moveTime += Clock::DeltaTime();
    // A duration of zero arrives in the first frame; half a second out of two gives 0.25.
    const float t = duration == 0 ? 1 : std::min(1.0f, moveTime / duration);
    const Vec3 goal = target->GetPosition();
    GetTransform().SetPosition(Lerp(startPos, goal, t));
    GetTransform().LookAt(goal);
    if (!Approximately(t, 1)) return;

    // Set before the callback, which may call `SetTarget` to begin another flight; set afterwards,
    // it would stop that one.
    bStop = true;
    if (arriveCallBack) arriveCallBack(Script::Value(param));
}
