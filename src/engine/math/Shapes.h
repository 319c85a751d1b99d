/*
 * Holds a flat rectangle kept as corner and size, a box kept as centre and size, and a ray. The
 * box works out its corners on demand, and all its tests reduce to the distance between centres.
 */
#pragma once

#include "engine/math/Affine.h"

namespace Engine {

/// `x` and `y` are the corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return Min() + Size() / 2; }
    // The low edges belong to the rectangle and the high ones do not, so a point on an edge shared
    // by two neighbours is in one of them only.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center, size;

    static constexpr Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vec3 Extents() const { return size / 2; }
    constexpr Vec3 Min() const { return center - Extents(); }
    constexpr Vec3 Max() const { return center + Extents(); }

    bool Contains(Vec3 point) const { return Intersects({point, {}}); }

    bool Intersects(const Bounds& other) const {
        // Centres 3 apart with sizes 2 and 4 give 3 - 1 - 2 = 0 on that axis: boxes that just
        // touch do intersect.
        const Vec3 gap = Abs(center - other.center) - Extents() - other.Extents();
        return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
    }

    void Encapsulate(const Bounds& other) {
        *this = Between(Engine::Min(Min(), other.Min()), Engine::Max(Max(), other.Max()));
    }

    /// The box around this one in another space.
    Bounds Mapped(const Affine& map) const {
        // Each mapped edge adds its absolute extent on every axis. A unit cube turned 45 degrees
        // about y becomes about 1.414 wide in x and z.
        return {map.MapPoint(center), Abs(map.x) * size.x + Abs(map.y) * size.y + Abs(map.z) * size.z};
    }

    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Ray() = default;
    // A unit direction makes the argument of `GetPoint` a true distance.
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(Normalized(direction)) {}

    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction = Vec3::forward;  ///< Of length 1, or zero.
};

}  // namespace Engine
