#pragma once

#include <vector>

namespace Engine {

/// A value over time: cubic between its keys, and level before the first and after the last.
struct Curve {
    struct Key {
        float time = 0, value = 0;
        float inSlope = 0, outSlope = 0;
    };

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;

    /// The time of the last key; 0 without keys.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;  ///< In order of time.
};

}  // namespace Engine
