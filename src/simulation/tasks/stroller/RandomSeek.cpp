/*
 * Drives the walk tick by tick: OnTick readies the agent, binds the target and tests for arrival,
 * and Walk starts the movement and watches for a standstill by comparing the position with an
 * earlier sample.
 */
#include "simulation/tasks/stroller/RandomSeek.h"

#include "simulation/tasks/stroller/StrollTarget.h"

using namespace Engine;

namespace Assets::Scripts::AI {
namespace {

constexpr int ticksPerSample = 8;

}  // namespace

TaskStatus RandomSeek::OnTick() {
    if (std::exchange(bDowaitOneFrame, false)) return TaskStatus::Running;
    ++frameRecordDis;
    SetObstacle(false);
    if (!FindAgent()) return TaskStatus::Failure;
    agent->SetEnabled(true);

    if (const auto& target = GetVariables().Find("TargetPosition")) position.Bind(target);
    if (!HasTarget()) return TaskStatus::Failure;
    // Written as a negation so that a distance that is not a number counts as not yet arrived.
    if (!(DistanceTo(position.Get()) < dis)) return Walk();

    agent->ResetPath();
    PlaceAtTarget();
    Stand();
    return TaskStatus::Success;
}

TaskStatus RandomSeek::Walk() {
    if (!isWalking) {
        ForgetProgress();
        if (!IsAgentReady()) return TaskStatus::Running;
        Stroll();
        GetTransform().LookAt(position.Get());
    }
    if (DistanceTo(lastPostion) == 0 && IsAgentReady()) {
        // This must be read before ResetPath, which discards the path it asks about.
        const bool givesUp = IsPathOpen();
        agent->ResetPath();
        if (givesUp) return TaskStatus::Success;
        PickStrollTarget(*this);
        agent->SetDestination(position.Get());
    }
    // The sample is renewed after eight counted ticks, and the ticks that follow compare against
    // it.
    if (frameRecordDis == ticksPerSample) {
        frameRecordDis = 0;
        lastPostion = GetTransform().GetPosition();
    }
    return TaskStatus::Running;
}

bool RandomSeek::IsPathOpen() const {
    return agent->IsPathPending() || agent->GetRemainingDistance() > agent->GetStoppingDistance() ||
           agent->GetVelocity() != Vec3::zero;
}

}  // namespace Assets::Scripts::AI
