#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// A rotation; the identity by default. Angles are in degrees.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    /// Applied about z, then x, then y.
    static Quat Euler(Vec3 angles);
    static Quat AngleAxis(float angle, Vec3 axis);

    /// The identity for a zero `forward`.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up);
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Each in [0, 360).
    Vec3 EulerAngles() const;

    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 twice = Cross({x, y, z}, v) * 2;
        return v + twice * w + Cross({x, y, z}, twice);
    }

    bool operator==(const Quat&) const = default;
};

constexpr Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }

/// The identity for zero.
Quat Normalized(Quat q);

float Angle(Quat a, Quat b);

/// Both take the shorter way and clamp `t`.
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);

Quat RotateTowards(Quat from, Quat to, float maxAngle);

std::string ToString(Quat q);

}  // namespace Engine
