/*
 * Keeps a body in the crowd of the mesh nearest its transform. NavWorld calls FollowTransform on
 * its listed bodies before the crowds update, and MoveTransform afterwards.
 */
#include "engine/navigation/NavBody.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavWorld.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float reach = 1.5f;

}  // namespace

Crowd* NavBody::FollowTransform() {
    if (!IsActive() || YieldsToOwnAgent()) {
        LeaveCrowd();
        return nullptr;
    }
    NavWorld& world = NavWorld::Get();
    const Vec3 position = GetTransform().GetPosition();
    // A body at rest keeps its crowd; one without a crowd searches again only after the revision
    // has changed.
    if (position == knownPosition && (member.crowd || knownRevision == world.revision)) return member.crowd;

    LeaveCrowd();
    // An obstacle may stand off the mesh and still reach into it: with radius 1 it searches within
    // 2.5, and keeps its own position.
    if (const auto place =
            world.Locate(position, reach + (member.isObstacle ? member.radius : 0), Navigation::allAreas))
        place->crowd->Add(member, member.isObstacle ? position : place->position);
    knownPosition = position;
    knownRevision = world.revision;
    return member.crowd;
}

bool NavBody::YieldsToOwnAgent() const {
    const NavAgent* agent = member.isObstacle ? GetObject().GetComponent<NavAgent>() : nullptr;
    return agent && agent->IsActive();
}

void NavBody::LeaveCrowd() {
    if (member.crowd) member.crowd->Remove(member);
    // No revision is 0, as they count up from 1, so the next call searches again.
    knownRevision = 0;
}

void NavBody::OnEnable() { NavWorld::Get().Enlist(*this); }

void NavBody::OnDisable() {
    LeaveCrowd();
    member.destination.reset();
}

}  // namespace Engine
