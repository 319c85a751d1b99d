/*
 * Turns radius and height into a capsule in world units.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/physics/CollisionShape.h"

namespace Engine {

std::shared_ptr<CollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const Vec3 extents = Abs(scale * Vec3{radius, height / 2, radius});
    // A height below the diameter gives a sphere: 0.3 - 0.5 becomes 0.
    const float worldRadius = std::max(extents.x, extents.z);
    return CollisionShape::Capsule(worldRadius, std::max(extents.y - worldRadius, 0.0f));
}

}  // namespace Engine
