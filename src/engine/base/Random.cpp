#include "engine/base/Random.h"

#include <cmath>
#include <mutex>
#include <random>

#include "engine/base/Lasting.h"

namespace Engine::Random {
namespace {

struct Source {
    std::mutex mutex;
    std::mt19937_64 generator{std::random_device()()};
};

/// From 0 to `count` - 1. The standard distributions differ between libraries; with 64 bits to reduce to at most 32,
/// the bias of a remainder is below one in four billion.
std::int64_t Below(std::int64_t count) {
    Source& source = Lasting<Source>();
    const std::lock_guard lock(source.mutex);
    return static_cast<std::int64_t>(source.generator() % static_cast<std::uint64_t>(count));
}

}  // namespace

void Seed(std::uint64_t seed) {
    Source& source = Lasting<Source>();
    const std::lock_guard lock(source.mutex);
    source.generator.seed(seed);
}

int Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    return static_cast<int>(span > 0 ? min + Below(span) : min - Below(-span));
}

float Range(float min, float max) { return std::lerp(min, max, Value()); }

float Value() {
    constexpr std::int64_t steps = 1 << 24;  // Each is exact as a float.
    return static_cast<float>(Below(steps + 1)) / steps;
}

}  // namespace Engine::Random
