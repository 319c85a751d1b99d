/*
 * Sets the object each frame to its rest position plus a random offset, within a circle that
 * shrinks to nothing.
 */
#include "camera/motion/ShakeCamera.h"

#include "engine/base/Clock.h"
#include "engine/scene/Transform.h"

using namespace Engine;

void ShakeCamera::Shake(float amplitude, float speed) {
    const Vec3 position = GetTransform().GetLocalPosition();
    // A call during a shake keeps the old rest position, or the current offset would become
    // permanent. If something else has moved the object since, the place it was moved to becomes
    // the rest.
    if (isStop || position != oriPos + v) {
        oriPos = position;
        v = {};
    }
    shakeMax = amplitude;
    shakeSpeed = speed;
    isStop = false;
}

void ShakeCamera::OnFrame() {
    if (isStop) return;
    shakeMax -= Clock::DeltaTime() * shakeSpeed;
    // Negated so that a NaN amplitude stops the shake too. The zero amplitude then makes the last
    // offset zero, which puts the object back exactly at rest.
    if (!(shakeMax >= 0)) {
        isStop = true;
        shakeMax = 0;
    }
    v = ToVec3(RandomInUnitCircle() * shakeMax);
    GetTransform().SetLocalPosition(oriPos + v);
}
