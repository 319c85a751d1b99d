#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/math/Shapes.h"

class btCollisionShape;

namespace Engine {

/// A place and a rotation, without scale.
struct RigidPose {
    Vec3 position;
    Quat rotation;
};

/// A collider's geometry about its own origin, in world units. It never changes, so a body may share it.
class CollisionShape {
public:
    /// Nothing takes part in physics that is larger, farther from the origin or faster than this.
    static constexpr float limit = 1e6f;

    static bool IsWithinLimit(Vec3 v) { return SquaredLength(v) <= limit * limit; }

    // Null for what is empty or beyond the limit.
    static std::shared_ptr<CollisionShape> Box(Vec3 extents);
    static std::shared_ptr<CollisionShape> Capsule(float radius, float halfLength);
    static std::shared_ptr<CollisionShape> Triangles(std::span<const Vec3> corners);

    struct Hit {
        float distance;
        Vec3 normal;
    };

    virtual ~CollisionShape() = default;

    /// Where a ray in the shape's space first enters it; nowhere when it starts inside.
    virtual std::optional<Hit> Intersect(const Ray& ray) = 0;

    virtual btCollisionShape& Native() = 0;

    /// What stands for it in a moving body.
    virtual btCollisionShape& Convex() { return Native(); }

    Bounds GetBounds(const RigidPose& pose);
};

}  // namespace Engine
