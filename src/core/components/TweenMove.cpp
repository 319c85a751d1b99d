/*
 * Moves a rectangle in a straight line from where it stood at the request, by elapsed time over
 * duration.
 */
#include "core/components/TweenMove.h"

#include "engine/base/Clock.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void TweenMove::OnStart() { rt = GetObject().GetComponent<RectTransform>(); }

void TweenMove::DoAnchoredPosition(Vec2 target, float seconds, Action callback) {
    startPos = rt->GetAnchoredPosition();
    endPos = target;
    duration = seconds;
    finishCallBack = std::move(callback);
    totalTime = 0;
    canMove = true;
    // Numbers the request, so that OnFrame can tell whether the callback began a new move.
    ++moves;
}

void TweenMove::OnFrame() {
    if (!canMove) return;
    totalTime += Clock::DeltaTime();
    // A duration of zero or less arrives on the next frame, without a division.
    const float t = duration > 0 ? std::min(totalTime / duration, 1.0f) : 1;
    rt->SetAnchoredPosition(Lerp(startPos, endPos, t));
    if (!finishCallBack || !Approximately(t, 1)) return;

    const ScopeExit finish([this, move = moves] {
        if (moves == move) canMove = false;  // Unless the callback has started another.
    });
    finishCallBack();
}
