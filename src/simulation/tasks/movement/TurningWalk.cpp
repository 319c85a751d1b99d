/*
 * Spreads the turn over ticks, using the counter that the walks later use for their stuck checks.
 */
#include "simulation/tasks/movement/TurningWalk.h"

using namespace Engine;

bool TurningWalk::Turn() {
    const int step = frameRecordDis++;
    if (!bWaitRotate) return false;

    Transform& transform = GetTransform();
    if (step == 0) {
        const Vec3 forward = transform.GetForward(), way = position.Get() - transform.GetPosition();
        // A target 90 degrees aside with 3 steps gives 30 per tick; the cross product supplies the
        // side.
        rotateAngle = Angle(forward, {way.x, 0, way.z}) / rotateFrameCount;
        if (Cross(forward, way).y < 0) rotateAngle = -rotateAngle;
    }
    if (static_cast<float>(step) < rotateFrameCount) {
        transform.Rotate({0, rotateAngle, 0});
    } else {
        frameRecordDis = 0;
        bWaitRotate = false;
    }
    return true;
}
