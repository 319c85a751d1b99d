#pragma once

#include <array>

#include "engine/math/Shapes.h"

namespace Engine {

/// The space that a camera sees. Near its edges the tests may answer true for what lies just outside.
struct Frustum {
    struct Plane {
        Vec3 inward;  ///< Of length 1.
        Vec3 point;
    };

    bool Touches(Vec3 center, float radius) const {
        for (const Plane& plane : planes)
            if (Dot(center - plane.point, plane.inward) < -radius) return false;
        return true;
    }

    bool Touches(const Bounds& box) const {
        for (const Plane& plane : planes)
            if (Dot(box.center - plane.point, plane.inward) < -Dot(box.Extents(), Abs(plane.inward))) return false;
        return true;
    }

    std::array<Plane, 6> planes;
};

}  // namespace Engine
