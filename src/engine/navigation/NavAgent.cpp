/*
 * Passes destinations to the agent's crowd and carries the member's resulting position and heading
 * back to the transform.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float slowestTurningSpeed = 0.05f;

}  // namespace

bool NavAgent::SetDestination(Vec3 destination) {
    if (Crowd* crowd = FollowTransform()) crowd->Send(member, destination);
    return HasPath();
}

void NavAgent::ResetPath() {
    // Needed for an agent without a crowd, which would otherwise set out for the old destination
    // once added to one.
    member.destination.reset();
    if (member.crowd) member.crowd->Send(member, std::nullopt);
}

void NavAgent::MoveTransform(float deltaTime) {
    if (!member.crowd || Approximately(member.position, knownPosition)) return;
    Transform& transform = GetTransform();
    // Leaving out the vertical part keeps the object upright on slopes.
    const Vec3 heading{member.velocity.x, 0, member.velocity.z};
    if (angularSpeed > 0 && Length(heading) > slowestTurningSpeed)
        transform.SetRotation(
            RotateTowards(transform.GetRotation(), Quat::LookRotation(heading), angularSpeed * deltaTime));
    transform.SetPosition(member.position);
    knownPosition = transform.GetPosition();
}

}  // namespace Engine
