/*
 * Builds a PCM file in memory, a 44-byte header followed by the samples.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Support {

/// A WAV file of silence.
inline std::string SilentWav(double seconds) {
    constexpr std::uint32_t rate = 8000;
    const auto size = static_cast<std::uint32_t>(seconds * rate);
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The outer words pack two 16-bit fields each: format 1 with one channel, and block size 1
    // with 8 bits.
    const std::string eightBitMono = word(0x00010001) + word(rate) + word(rate) + word(0x00080001);
    return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + eightBitMono + "data" + word(size) +
           std::string(size, '\x80');
}

}  // namespace Support
