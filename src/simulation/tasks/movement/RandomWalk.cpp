/*
 * Two flags put the start of a run in order: one tick to clear the obstacle, one to enable the
 * agent and pick a point, and then the turn and the walk. Success and pausing set both flags
 * again, so the next tick starts over with a new point.
 */
#include "simulation/tasks/movement/RandomWalk.h"

#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"

using namespace Engine;

namespace Assets::Scripts::AI {
namespace {

constexpr float turnSteps = 3;
constexpr int ticksBeforeStuck = 3;
constexpr int ticksPerSample = 8;

}  // namespace

RandomWalk::RandomWalk() : TurningWalk(turnSteps) {}

void RandomWalk::OnPause(bool paused) {
    if (paused) bDowaitOneFrame = bDowaitTwoFrame = true;
}

void RandomWalk::ResetTarget() {
    // The area's index serves as the mask, not its bit. Kitchens number their areas to suit.
    const int areaMask = Navigation::FindArea("EaterWalkable");
    position = Character::Manager().WalkRandomPoint(center, Random::Range(moveMinDis, moveMaxDis), areaMask);
    // `MySeek` looks for the same variable name when it takes its target from the tree.
    GetVariables().Set("TargetPosition", position.GetVariable());
}

TaskStatus RandomWalk::OnTick() {
    if (std::exchange(bDowaitOneFrame, false)) {
        SetObstacle(false);
        frameRecordDis = 0;
        bDowaitTwoFrame = true;
        return TaskStatus::Running;
    }
    if (!FindAgent()) return TaskStatus::Failure;
    if (!bDowaitTwoFrame) return Turn() ? TaskStatus::Running : Walk();

    SetObstacle(false);
    agent->SetEnabled(true);
    ResetTarget();
    isWalking = false;
    bDowaitTwoFrame = false;
    bWaitRotate = true;
    return TaskStatus::Running;
}

TaskStatus RandomWalk::Walk() {
    if (DistanceTo(position.Get()) < dis) {
        PlaceAtTarget();
        Stand();
        return Succeed();
    }
    if (!isWalking) {
        ForgetProgress();
        SetObstacle(false);
        // Without a ready agent `isWalking` stays false, and the next tick tries again.
        if (IsAgentReady()) Stroll();
    }
    // Tested before the new sample below, or the position would be compared with itself.
    if (IsStuck()) return Succeed();

    agent->SetEnabled(true);
    // Setting out zeroes the count, so the first sample falls on that same tick and the next ones
    // at 8, 16 and so on. A character that has not moved by count 3 is stuck.
    if (frameRecordDis % ticksPerSample == 0) lastPostion = GetTransform().GetPosition();
    return TaskStatus::Running;
}

TaskStatus RandomWalk::Succeed() {
    agent->ResetPath();
    bDowaitOneFrame = bDowaitTwoFrame = true;
    return TaskStatus::Success;
}

bool RandomWalk::IsStuck() const {
    const Vec3 here = GetTransform().GetPosition();
    // Height is left out, so moving only up or down still counts as stuck.
    return frameRecordDis >= ticksBeforeStuck && isWalking && here.x == lastPostion.x && here.z == lastPostion.z &&
           IsAgentReady();
}

}  // namespace Assets::Scripts::AI
