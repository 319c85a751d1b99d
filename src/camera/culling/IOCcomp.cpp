/*
 * Keeps the frame of the last hit, from which the derived occludees learn when they are due to
 * hide.
 */
#include "camera/culling/IOCcomp.h"

#include "camera/culling/IOCcam.h"
#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void IOCcomp::OnCreate() {
    if (!Guarded([this] { Init(); })) SetEnabled(false);
}

void IOCcomp::FindCamera() {
    iocCam = Require(Camera::Main(), "the main camera").GetObject().RequireComponent<IOCcam>();
}

// With a `hideDelay` of 10 and a hit in frame 100, the first true answer comes in frame 112.
bool IOCcomp::IsOverdue() const {
    return Clock::FrameCount() % 4 == 0 && iocCam && Clock::FrameCount() - lastHitFrame > iocCam->hideDelay;
}

void IOCcomp::CountAsHit() { lastHitFrame = Clock::FrameCount(); }
