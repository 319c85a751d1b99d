#pragma once

#include <cmath>
#include <cstdint>

namespace Engine {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;

/// Defined for any order of the limits: `low` wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);

/// `value` wrapped into [0, length); 0 for a length that is not positive.
float Repeat(float value, float length);

/// The shorter turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxStep);

/// One step of a critically damped spring that never overshoots. `velocity` carries its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// These raise for NaN and for what does not fit. The first two cut towards zero; halves round to the even number.
int ToInt(double value);
std::int64_t ToInt64(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

}  // namespace Engine
