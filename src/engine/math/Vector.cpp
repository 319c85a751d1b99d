/*
 * Implements the vector functions that need more than inline arithmetic: angles, turning, damping,
 * random points and text. Angles come from the cross and dot products, and turning a direction is
 * handed to the quaternions.
 */
#include "engine/math/Vector.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Random.h"
#include "engine/math/Quat.h"

namespace Engine {

Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
Vec3 Abs(Vec3 v) { return Max(v, -v); }

float Angle(Vec3 from, Vec3 to) {
    if (SquaredLength(from) * SquaredLength(to) < 1e-30f) return 0;
    // Unlike an arc cosine of the dot product, this needs no unit vectors and stays accurate near
    // 0 and 180 degrees.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * radiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    // Without two directions there is nothing to turn, so the vectors are blended directly.
    if (Normalized(from) == Vec3::zero || Normalized(to) == Vec3::zero) return Lerp(from, to, t);
    return Slerp(Quat{}, Quat::FromTo(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    // The spring is solved exactly over the step, so long steps stay stable. From 0 to 10 with
    // smoothTime 1 and deltaTime 0.5, decay is 0.368, the offset goes from -10 to -7.36, and the
    // result is 2.64.
    const float decay = std::exp(-frequency * deltaTime);
    const Vec3 offset = current - target;
    const Vec3 drift = (velocity + offset * frequency) * deltaTime;
    const Vec3 nextOffset = (offset + drift) * decay;
    // A negative product means the step passed the target; the velocity is dropped so the next
    // step does not carry on beyond it.
    if (Dot(offset, nextOffset) < 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - drift * frequency) * decay;
    return target + nextOffset;
}

Vec3 RandomInUnitSphere() {
    // Points outside the ball are drawn again, since scaling them back would crowd the result
    // towards the cube's corners.
    for (;;) {
        const Vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

Vec2 RandomInUnitCircle() {
    for (;;) {
        const Vec2 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

std::string ToString(Vec2 v) { return fmt::format("({}, {})", v.x, v.y); }
std::string ToString(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
std::string ToString(Vec4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); }

}  // namespace Engine
