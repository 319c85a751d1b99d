/*
 * Holds colours as floats for arithmetic and as bytes for storage, and converts between them.
 */
#pragma once

#include <cstdint>

#include "engine/math/Scalar.h"

namespace Engine {

/// Channels from 0 to 1; opaque white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color white, black, clear;

    // Arithmetic works on alpha too and does not clamp, so results may leave 0 to 1 until
    // ToByteColor.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// Defined out here because Color is incomplete inside its own body.
inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0};

struct ByteColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const ByteColor&) const = default;
};

constexpr Color ToColor(ByteColor c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

constexpr ByteColor ToByteColor(Color c) {
    const auto byte = [](float value) {
        // Negative values and NaN fail the comparison and give 0; adding a half rounds, so 0.5
        // becomes 128.
        return static_cast<std::uint8_t>(value > 0 ? Clamp01(value) * 255 + 0.5f : 0);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace Engine
