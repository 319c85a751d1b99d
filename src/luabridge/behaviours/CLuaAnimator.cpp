/*
 * Starts animations for a script and polls them each frame; the flag that Play sets lets a request
 * be answered once, on the first frame where the state's normalized time is 1 or more.
 */
#include "luabridge/behaviours/CLuaAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Velmor::Component {

void CLuaAnimator::Initialize(Script::Table table, Script::Function endCall) {
    self = std::move(table);
    onPlayEnd = std::move(endCall);
}

void CLuaAnimator::Play(const std::string& animName) {
    if (!animator) return;
    canPlay = true;
    animator->Play(animName);
}

void CLuaAnimator::Dispose() {
    std::exchange(self, nullptr).Release();
    std::exchange(onPlayEnd, nullptr).Release();
}

void CLuaAnimator::OnCreate() { animator = GetObject().GetComponent<Engine::Animator>(); }

void CLuaAnimator::OnFrame() {
    if (!canPlay || !animator || animator->GetCurrentState(0).normalizedTime < 1) return;
    // Cleared before the call, so that a callback which plays again keeps its new request.
    canPlay = false;
    if (onPlayEnd) onPlayEnd(self, GetObject());
}

}  // namespace Velmor::Component
