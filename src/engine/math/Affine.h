#pragma once

#include "engine/math/Quat.h"

namespace Engine {

/// A map from one space to another: where the three axes and the origin go.
struct Affine {
    Vec3 x = Vec3::right, y = Vec3::up, z = Vec3::forward, origin;

    static constexpr Affine From(Vec3 position, Quat rotation, Vec3 scale) {
        return {rotation * Vec3::right * scale.x, rotation * Vec3::up * scale.y, rotation * Vec3::forward * scale.z,
                position};
    }

    constexpr Vec3 MapVector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 MapPoint(Vec3 p) const { return MapVector(p) + origin; }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {MapVector(inner.x), MapVector(inner.y), MapVector(inner.z), MapPoint(inner.origin)};
    }
};

/// An axis that is scaled to zero maps back to zero.
Affine Inverse(const Affine& map);

}  // namespace Engine
