/*
 * Builds, reads and blends rotations, in degrees outside and radians within. Most builders come
 * down to AngleAxis, and glm does the matrix conversions and the spherical blend.
 */
#include "engine/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

// glm's constructor takes w first, whereas Quat keeps it last.
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
Vec4 Parts(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromParts(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

/// Rounding noise just below zero must read as 0, not as 359.9999.
float ReadableAngle(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Other negative angles wrap, so -90 reads as 270.
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quat Quat::Euler(Vec3 angles) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    return AngleAxis(angles.y, Vec3::up) * AngleAxis(angles.x, Vec3::right) * AngleAxis(angles.z, Vec3::forward);
}

Quat Quat::AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    if (axis == Vec3::zero) return {};
    const double half = glm::radians(double{angle}) / 2;
    axis *= static_cast<float>(std::sin(half));
    return {axis.x, axis.y, axis.z, static_cast<float>(std::cos(half))};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // Forward along up leaves no sideways axis, so the plain turn from forward is used.
    if (x == Vec3::zero) return FromTo(Vec3::forward, z);
    const Vec3 y = Cross(z, x);
    return FromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z)));
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    Vec3 axis = Normalized(Cross(from, to));
    // Parallel or opposite directions have no cross product, yet a half turn needs an axis: any
    // perpendicular does, taken from a direction that is not close to from.
    if (axis == Vec3::zero) axis = Cross(from, std::abs(from.x) < 0.9f ? Vec3::right : Vec3::forward);
    return AngleAxis(Angle(from, to), axis);
}

Vec3 Quat::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // The horizontal length of the turned forward axis; near 0 it points straight up or down.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = ReadableAngle(std::atan2(-m[2].y, level));
    // Straight up or down, yaw and roll are one turn: it is all given to the yaw.
    if (level < 1e-5) return {pitch, ReadableAngle(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ReadableAngle(std::atan2(m[2].x, m[2].z)), ReadableAngle(std::atan2(m[0].y, m[1].y))};
}

Quat Normalized(Quat q) {
    const Vec4 unit = Normalized(Parts(q));
    // A quaternion without a usable length becomes the default one instead of spreading NaN.
    return unit == Vec4{} || !IsFinite(unit) ? Quat{} : FromParts(unit);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // q and -q are the same turn, so the sign of w is dropped and the angle stays within 180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * radiansToDegrees;
}

Quat Slerp(Quat from, Quat to, float t) { return Normalized(FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t)))); }

Quat Lerp(Quat from, Quat to, float t) {
    const Vec4 start = Parts(from), end = Parts(to);
    // Flipping the end when the dot product is negative takes the shorter way round.
    return Normalized(FromParts(Lerp(start, Dot(start, end) < 0 ? -end : end, t)));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // At 90 degrees apart and a limit of 30, t is 1/3. Equal rotations return early, which avoids
    // dividing by zero.
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

std::string ToString(Quat q) { return ToString(Parts(q)); }

}  // namespace Engine
