/*
 * Starts the walk at creation and polls the distance each frame, until one arrival step snaps the
 * object into place and ends the polling.
 */
#include "camera/behaviours/lujing.h"

using namespace Engine;

void lujing::OnCreate() {
    _animator->CrossFade(walkAnimName, fade);
    bDoCheckArrive = true;
}

void lujing::OnFrame() {
    if (!bDoCheckArrive) return;
    const float distance = Distance(GetTransform().GetPosition(), targetPos);
    Log::Info("{}", distance);
    if (distance >= exponon) return;
    _animator->CrossFade(idleAnimName, fade);
    GetTransform().SetPosition(targetPos);
    bDoCheckArrive = false;
}
