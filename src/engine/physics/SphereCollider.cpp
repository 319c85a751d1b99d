/*
 * Makes a ball from a capsule; a radius of 0.5 at scale (1, -3, 2) becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/CollisionShape.h"

namespace Engine {

std::shared_ptr<CollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    const Vec3 radii = Abs(scale * radius);
    return CollisionShape::Capsule(std::max({radii.x, radii.y, radii.z}), 0);
}

}  // namespace Engine
