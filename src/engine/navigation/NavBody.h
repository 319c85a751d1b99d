#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What takes up room on a navigation mesh while it is active: an upright cylinder at its object's position.
/// It follows its transform when something else moves that.
class NavBody : public Component {
public:
    /// Of at most 2.
    float GetRadius() const { return member.radius; }
    void SetRadius(float value) { member.radius = value; }
    float GetHeight() const { return member.height; }
    void SetHeight(float value) { member.height = value; }

protected:
    NavBody() = default;

    /// Joins the crowd of the mesh under the transform, if that has moved or the meshes have changed.
    /// Null while inactive, or farther than a step or two from every mesh.
    Crowd* FollowTransform();

    CrowdMember member;
    Vec3 knownPosition;  ///< Of the transform, as it was last read or set.

private:
    friend class NavWorld;

    virtual void MoveTransform(float /*deltaTime*/) {}
    bool YieldsToOwnAgent() const;
    void LeaveCrowd();
    void OnEnable() final;
    void OnDisable() final;

    int knownRevision = 0;
    bool listed = false;
};

/// A body that agents walk round. It does not change their paths, and counts for nothing while its own object has an
/// active agent.
class NavObstacle final : public NavBody {
public:
    NavObstacle() { member.isObstacle = true; }
};

}  // namespace Engine
