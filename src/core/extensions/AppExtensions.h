#pragma once

#include <cmath>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/math/Vector.h"

/// Conversions and range tests. A text that is no number, too few pieces and a number that does not fit all raise.
namespace Velmor::Extensions::AppExtensions {

/// A number or a text as a `T`. A real becomes the nearest integer, and a half the even one.
template <class T, class From>
T To(const From& value) {
    if constexpr (std::is_same_v<T, From>) {
        return value;
    } else if constexpr (!std::is_arithmetic_v<From>) {
        return Engine::Text::Parse<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else if constexpr (std::is_floating_point_v<From>) {
        return To<T>(Engine::ToInt64(std::nearbyint(value)));
    } else {
        if (!std::in_range<T>(+value)) throw Engine::Error("{} is out of range", +value);
        return static_cast<T>(value);
    }
}

int ToInt(const auto& value) { return To<int>(value); }
std::uint32_t ToUint(const auto& value) { return To<std::uint32_t>(value); }
float ToFloat(const auto& value) { return To<float>(value); }
std::int64_t ToLong(const auto& value) { return To<std::int64_t>(value); }

/// None for the empty text.
template <class T>
std::optional<std::vector<T>> ToList(std::string_view o, char splitChar) {
    if (o.empty()) return std::nullopt;
    std::vector<T> list;
    for (const std::string& piece : Engine::Text::Split(o, splitChar)) list.push_back(To<T>(piece));
    return list;
}

/// Both ends are included.
template <class T>
constexpr bool Between(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return min <= value && value <= max;
}

constexpr bool Near(float target, float other, float distance) {
    return Between(target, other - distance, other + distance);
}

std::string FirstCharToLower(std::string_view text);
std::string FirstCharToUpper(std::string_view text);

// None for the empty text. Further pieces are ignored.
std::optional<Engine::Vec2> ToVec2(std::string_view input, char splitChar);
std::optional<Engine::Vec3> ToVec3(std::string_view input, char splitChar);
std::optional<Engine::Vec3Int> ToVec3Int(std::string_view input, char splitChar);

Engine::Vec3Int ToVec3Int(Engine::Vec3 vec);

/// Each component is cut towards zero.
std::string ToIntStr(Engine::Vec3 vec, std::string_view splitChar);
std::string ToStr(Engine::Vec3 vec, std::string_view splitChar);

}  // namespace Velmor::Extensions::AppExtensions
