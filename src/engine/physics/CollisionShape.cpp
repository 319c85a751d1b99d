/*
 * Builds the immutable shapes that colliders use, each in two forms: a Bullet shape for the
 * simulation and an Intersect for rays. The factories turn away empty or oversized input, so the
 * shape classes need not check it. Intersect works in the shape's own space, which leaves the
 * caller to bring the ray in and the hit back out. Triangles also carry a convex hull, which
 * stands for them in moving bodies.
 */
#include "engine/physics/CollisionShape.h"

#include <algorithm>
#include <limits>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/Native.h"

// Rays meet boxes and capsules by formula. The library's test for them is iterative: it rounds corners off and is out
// by a thousandth of a unit or so, which a camera that is anchored to the ground would show as drift.
namespace Engine {
namespace {

constexpr float hullMargin = 0.005f;

class BoxShape final : public CollisionShape {
public:
    explicit BoxShape(Vec3 extents) : extents(extents), native(ToNative(extents)) {}

    btCollisionShape& Native() override { return native; }

    std::optional<Hit> Intersect(const Ray& ray) override {
        // The start value is below any valid distance, so a ray that starts inside, or has the box
        // behind it, ends negative and misses.
        Hit entry{-1, {}};
        float exit = std::numeric_limits<float>::infinity();
        for (const Vec3 axis : {Vec3::right, Vec3::up, Vec3::forward}) {
            const float origin = Dot(ray.origin, axis), speed = Dot(ray.direction, axis), extent = Dot(extents, axis);
            // Parallel to this pair of faces, the ray is either outside them for good or not
            // bounded by them. This also avoids a division by zero.
            if (speed == 0) {
                if (std::abs(origin) > extent) return std::nullopt;
                continue;
            }
            // The face met first looks against the motion. With origin -3, speed 2 and extent 1
            // the side is -1, the ray enters at (-1 + 3) / 2 = 1 and leaves at (1 + 3) / 2 = 2.
            const float side = speed > 0 ? -1 : 1;
            const float in = (side * extent - origin) / speed;
            if (in > entry.distance) entry = {in, axis * side};
            exit = std::min(exit, (-side * extent - origin) / speed);
        }
        // The ray is in the box only once it is between all three pairs of faces, so the latest
        // entry must not come after the earliest exit.
        if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
        return entry;
    }

private:
    Vec3 extents;
    btBoxShape native;
};

class CapsuleShape final : public CollisionShape {
public:
    CapsuleShape(float radius, float halfLength)
        : radius(radius), halfLength(halfLength), native(radius, 2 * halfLength) {}

    btCollisionShape& Native() override { return native; }

    std::optional<Hit> Intersect(const Ray& ray) override {
        if (SquaredLength(FromAxis(ray.origin)) < radius * radius) return std::nullopt;

        // Without y the endless cylinder around the axis becomes a circle around the origin.
        constexpr Vec3 flat{1, 0, 1};
        float nearest = Approach(ray.origin * flat, ray.direction * flat);
        // A hit beyond the straight part is dropped and left to the round ends. The ends can be
        // tested as whole spheres, since they lie within the capsule and are never entered before
        // it.
        if (nearest != never && std::abs(ray.GetPoint(nearest).y) > halfLength) nearest = never;
        for (const float end : {-halfLength, halfLength})
            nearest = std::min(nearest, Approach(ray.origin - Vec3::up * end, ray.direction));

        if (nearest == never) return std::nullopt;
        return Hit{nearest, Normalized(FromAxis(ray.GetPoint(nearest)))};
    }

private:
    static constexpr float never = std::numeric_limits<float>::infinity();

    // The offset from the nearest point of the axis segment: its length tells inside from outside,
    // its direction is the surface normal.
    Vec3 FromAxis(Vec3 point) const { return point - Vec3::up * Clamp(point.y, -halfLength, halfLength); }

    /// When a point that moves from `start` comes within the radius of the origin.
    float Approach(Vec3 start, Vec3 velocity) const {
        const float squaredSpeed = SquaredLength(velocity);
        // A ray along y has no speed once flattened, so it can only meet the ends.
        if (squaredSpeed < 1e-12f) return never;
        const float closest = -Dot(start, velocity) / squaredSpeed;
        const float slack = radius * radius - SquaredLength(start + velocity * closest);
        if (slack < 0) return never;
        // Steps back from the closest approach by half the time spent within the radius. Radius 1,
        // start x = -3 and speed 2 give closest 1.5 and slack 1, so entry is 1.5 - 0.5 = 1.
        const float entry = closest - std::sqrt(slack / squaredSpeed);
        return entry >= 0 ? entry : never;
    }

    float radius, halfLength;
    btCapsuleShape native;
};

class TriangleShape final : public CollisionShape {
public:
    explicit TriangleShape(std::span<const Vec3> corners) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            triangles.addTriangle(ToNative(corners[i]), ToNative(corners[i + 1]), ToNative(corners[i + 2]));
        // With false the bounds are not worked out at each point; recalcLocalAabb does it once,
        // after the margin that it includes is set.
        for (const Vec3 corner : corners) hull.addPoint(ToNative(corner), false);
        hull.setMargin(hullMargin);
        hull.recalcLocalAabb();
        // Builds its tree from the triangles at once, so they must all be there by now.
        native.emplace(&triangles, false);
    }

    btCollisionShape& Native() override { return *native; }
    btCollisionShape& Convex() override { return hull; }

    std::optional<Hit> Intersect(const Ray& ray) override {
        // The library takes a segment, and is the more exact the shorter that is.
        const Bounds bounds = GetBounds({});
        // Reaches past the far side from anywhere: 10 from the center of bounds with a diagonal of
        // 4, the far side is at most 12 away and the segment is 14 long.
        const float length = Distance(ray.origin, bounds.center) + Length(bounds.size);
        NearestFront nearest(ToNative(ray.origin), ToNative(ray.GetPoint(length)));
        native->performRaycast(&nearest, nearest.m_from, nearest.m_to);
        if (!nearest.normal) return std::nullopt;
        return Hit{nearest.m_hitFraction * length, *nearest.normal};
    }

private:
    struct NearestFront final : btTriangleRaycastCallback {
        NearestFront(const btVector3& from, const btVector3& to)
            : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = FromNative(hitNormal);
            // The returned fraction becomes the new limit, so only nearer triangles are reported
            // after it and the last normal kept is the nearest one's.
            return fraction;
        }

        std::optional<Vec3> normal;
    };

    // Declared before `native`, which refers to it and so has to be destroyed first.
    btTriangleMesh triangles;
    btConvexHullShape hull;
    std::optional<btBvhTriangleMeshShape> native;
};

}  // namespace

std::shared_ptr<CollisionShape> CollisionShape::Box(Vec3 extents) {
    // One or two zero extents are allowed and give a flat box. NaN fails the limit test and gives
    // null too.
    if (!IsWithinLimit(extents) || extents == Vec3::zero) return nullptr;
    return std::make_shared<BoxShape>(extents);
}

std::shared_ptr<CollisionShape> CollisionShape::Capsule(float radius, float halfLength) {
    if (!IsWithinLimit({radius, halfLength, 0}) || radius == 0) return nullptr;
    return std::make_shared<CapsuleShape>(radius, halfLength);
}

std::shared_ptr<CollisionShape> CollisionShape::Triangles(std::span<const Vec3> corners) {
    if (corners.size() < 3 || !std::ranges::all_of(corners, IsWithinLimit)) return nullptr;
    return std::make_shared<TriangleShape>(corners);
}

Bounds CollisionShape::GetBounds(const RigidPose& pose) {
    btVector3 min, max;
    Native().getAabb(ToNative(pose), min, max);
    return Bounds::Between(FromNative(min), FromNative(max));
}

}  // namespace Engine
