/*
 * Provides the float vectors of two, three and four components and the arithmetic on them.
 * Operators that touch the components are members of each type, while whatever can be expressed
 * through them and `Dot` is a template shared by all three. Everything passes by value and keeps
 * no state, except that the compound operators and `SmoothDamp` write through a reference.
 */
#pragma once

#include <string>

#include "engine/math/Scalar.h"

namespace Engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Multiplies component by component; for the scalar product use `Dot`.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    bool operator==(const Vec2&) const = default;
};

/// Left-handed: x right, y up, z forward. `==` is exact; see `Approximately`.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    // Only declared here, because the type is incomplete inside its own body; the constexpr
    // definitions follow it.
    static const Vec3 zero, one, right, up, forward;

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    bool operator==(const Vec3&) const = default;
};

inline constexpr Vec3 Vec3::zero{0, 0, 0}, Vec3::one{1, 1, 1};
inline constexpr Vec3 Vec3::right{1, 0, 0}, Vec3::up{0, 1, 0}, Vec3::forward{0, 0, 1};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec4 operator+(Vec4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vec4 operator-(Vec4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vec4 operator*(Vec4 v) const { return {x * v.x, y * v.y, z * v.z, w * v.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vec4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    bool operator==(const Vec4&) const = default;
};

// Has equality but no arithmetic, and the `Vector` concept leaves it out of the templates below.
struct Vec3Int {
    int x = 0, y = 0, z = 0;

    bool operator==(const Vec3Int&) const = default;
};

// Drops z, not the height y, so it does not project onto the ground.
constexpr Vec2 ToVec2(Vec3 v) { return {v.x, v.y}; }
constexpr Vec3 ToVec3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float Dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// The order matters: right with up gives forward, and up with right gives its opposite.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Without this limit the operator templates below would be candidates for unrelated types too.
template <class V>
concept Vector = std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4>;

// clang-format off
template <Vector V> constexpr V operator*(float s, V v) { return v * s; }
template <Vector V> constexpr V& operator+=(V& a, V b) { return a = a + b; }
template <Vector V> constexpr V& operator-=(V& a, V b) { return a = a - b; }
template <Vector V> constexpr V& operator*=(V& v, float s) { return v = v * s; }
template <Vector V> constexpr V& operator/=(V& v, float s) { return v = v / s; }

template <Vector V> constexpr float SquaredLength(V v) { return Dot(v, v); }
template <Vector V> float Length(V v) { return std::sqrt(Dot(v, v)); }
template <Vector V> float Distance(V a, V b) { return Length(a - b); }
// One NaN or infinite component spoils the sum of squares, so a single test covers them all. A
// length above about 1.8e19 also counts as not finite, because its square overflows.
template <Vector V> bool IsFinite(V v) { return std::isfinite(Dot(v, v)); }

/// Whether the two are less than 0.00001 apart.
template <Vector V> bool Approximately(V a, V b) { return SquaredLength(a - b) < 1e-10f; }
// clang-format on

/// Zero, and what is nearly zero, normalises to zero.
template <Vector V>
V Normalized(V v) {
    const float length = Length(v);
    // A NaN length fails the comparison as well and gives zero.
    return length > 1e-5f ? v / length : V{};
}

template <Vector V>
V ClampLength(V v, float longest) {
    // Comparing squares avoids a root for vectors that are short enough. (3, 4) with a limit of 2
    // has 25 > 4 and becomes (1.2, 1.6).
    return SquaredLength(v) > longest * longest ? Normalized(v) * longest : v;
}

template <Vector V>
V MoveTowards(V current, V target, float maxStep) {
    const float distance = Distance(current, target);
    // Returning `target` itself makes arrival exact, with no rounding left over. The test for 0
    // matters when `maxStep` is negative, where the first test fails and the division would be by
    // zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

// Works on each component separately, so the result may equal neither argument; two corners give
// the least corner of the box around them.
Vec3 Min(Vec3 a, Vec3 b);
Vec3 Max(Vec3 a, Vec3 b);
Vec3 Abs(Vec3 v);

/// In degrees; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
// Only the side of `axis` counts, not its length. From forward to right about up is +90, and the
// other way round -90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns the direction and interpolates the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
// Keep `velocity` between calls and pass it back unchanged; it holds the motion that the next step
// continues.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

// Includes points inside the ball, not just on its surface.
Vec3 RandomInUnitSphere();
Vec2 RandomInUnitCircle();

/// "(1, 2.5, 3)".
std::string ToString(Vec2 v);
std::string ToString(Vec3 v);
std::string ToString(Vec4 v);

}  // namespace Engine
