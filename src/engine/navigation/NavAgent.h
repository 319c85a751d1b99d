#pragma once

#include "engine/navigation/NavBody.h"

namespace Engine {

/// Walks its object over the navigation mesh, round obstacles and other agents. It stops exactly on its destination,
/// and stands exactly still while it is blocked. Disabled, it drops its path and leaves the transform alone.
class NavAgent final : public NavBody {
public:
    bool IsOnMesh() { return FollowTransform() != nullptr; }

    /// Sets out for the nearest mesh point, or for as near to it as a path leads. False when it is off the mesh, or
    /// the destination is far from it.
    bool SetDestination(Vec3 destination);
    void ResetPath();

    bool HasPath() const { return member.crowd && member.destination; }
    bool IsPathPending() const { return member.crowd && member.crowd->IsPathPending(member); }

    /// Along the path; 0 without one.
    float GetRemainingDistance() const { return member.crowd ? member.crowd->RemainingDistance(member) : 0; }
    Vec3 GetVelocity() const { return member.velocity; }

    float GetSpeed() const { return member.speed; }
    void SetSpeed(float value) { member.speed = value; }
    float GetAcceleration() const { return member.acceleration; }
    void SetAcceleration(float value) { member.acceleration = value; }
    float GetStoppingDistance() const { return member.stoppingDistance; }
    void SetStoppingDistance(float value) { member.stoppingDistance = value; }

    /// The lower number has the right of way.
    int GetAvoidancePriority() const { return member.priority; }
    void SetAvoidancePriority(int value) { member.priority = value; }

    float angularSpeed = 540;  ///< Degrees a second at which it turns to face where it walks.

private:
    void MoveTransform(float deltaTime) override;
};

}  // namespace Engine
