/*
 * Works on single numbers: comparison, wrapping, easing and checked conversion to integers. The
 * three rounding functions round as doubles and finish in `ToInt`, so one range check serves them
 * all.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <limits>

#include "engine/base/Error.h"
#include "engine/math/Vector.h"

namespace Engine {

bool Approximately(float a, float b) {
    // Takes over near zero, where the relative tolerance shrinks to nothing and even 0 and 0 would
    // count as different.
    constexpr float smallest = std::numeric_limits<float>::min() * 8;
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), smallest);
}

float Repeat(float value, float length) {
    if (!(length > 0)) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on the limit: -1e-9 with length 360 becomes 360 as a float, so 0 is
    // returned.
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    Vec3 along{velocity, 0, 0};
    const Vec3 next = SmoothDamp(Vec3{current, 0, 0}, Vec3{target, 0, 0}, along, smoothTime, deltaTime);
    velocity = along.x;
    return next.x;
}

int ToInt(double value) {
    // The lower limit is one below the least int because the cast cuts -2147483648.5 to a value
    // that fits. NaN fails the comparison and raises.
    if (!(value > -0x1p31 - 1 && value < 0x1p31)) throw Error("{} is not a 32-bit integer", value);
    return static_cast<int>(value);
}

std::int64_t ToInt64(double value) {
    if (!(value >= -0x1p63 && value < 0x1p63)) throw Error("{} is not a 64-bit integer", value);
    return static_cast<std::int64_t>(value);
}

int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }

}  // namespace Engine
