#include "engine/navigation/NavBody.h"

#include "engine/navigation/NavWorld.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float reach = 1.5f;

}  // namespace

Crowd* NavBody::FollowTransform() {
    if (!IsActive()) return nullptr;
    NavWorld& world = NavWorld::Get();
    const Vec3 position = GetTransform().GetPosition();
    if (position == knownPosition && (member.crowd || knownRevision == world.revision)) return member.crowd;

    if (member.crowd) member.crowd->Remove(member);
    if (const auto place =
            world.Locate(position, reach + (member.isObstacle ? member.radius : 0), Navigation::allAreas))
        place->crowd->Add(member, member.isObstacle ? position : place->position);
    knownPosition = position;
    knownRevision = world.revision;
    return member.crowd;
}

void NavBody::OnEnable() {
    knownRevision = 0;
    NavWorld::Get().Enlist(*this);
}

void NavBody::OnDisable() {
    if (member.crowd) member.crowd->Remove(member);
    member.destination.reset();
}

}  // namespace Engine
