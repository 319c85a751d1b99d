/*
 * Starts a run on one tick and watches it on the next ones, comparing the position with the last
 * one stored. When the character has stood still often enough the run succeeds, and the tick after
 * that would begin another.
 */
#include "simulation/tasks/movement/PanicRun.h"

#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

constexpr float panicSpeed = 3;
constexpr float turnTime = 0.032f;
constexpr float leastMovement = 0.002f;

}  // namespace

void PanicRun::OnWake() {
    agent = GetObject().GetComponent<NavAgent>();
    GetObject().GetOrAddComponent<LineRenderer>();
    runSpeed.Set(panicSpeed);
}

TaskStatus PanicRun::OnTick() {
    const Vec3 here = GetTransform().GetPosition();
    if (!isRuning) {
        BeginRun();
    } else {
        SetRunState();
        // Still ticks add up over the run, and movement does not reset them: with `checkWaitFrame`
        // 4, three return Running and the fourth Success. They leave `lastPostion` alone, so slow
        // drift adds up until it counts as movement.
        if (Distance(lastPostion, here) < leastMovement) {
            isRuning = ++waitFrame < checkWaitFrame;
            return isRuning ? TaskStatus::Running : TaskStatus::Success;
        }
    }
    lastPostion = here;
    return TaskStatus::Running;
}

void PanicRun::BeginRun() {
    agent->SetEnabled(true);
    agent->SetSpeed(runSpeed.Get());
    isRuning = true;
    const bool canWalk = agent->IsOnMesh();
    if (canWalk || PanicsOffTheMesh()) {
        randomTargetPos();
        SetRunState();
    }
    if (!canWalk) return;
    agent->ResetPath();
    agent->SetDestination(curTarget);
    Tweens::LookAt(GetTransform(), curTarget, turnTime);
    waitFrame = 0;
}

void PanicRun::SetRunState() const {
    Character::CrossFade(*this, escapeAnim);
    GetObject().RequireComponent<Animator>().speed = 1;
}
