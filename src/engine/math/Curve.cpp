/*
 * Builds straight curves and evaluates keyed ones by cubic Hermite interpolation.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than the time, so the span below is above zero even where keys share a
    // time.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key &a = *(next - 1), &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, rest = 1 - t;
    // From 0 to 10 over 2 seconds with slopes 5, time 1 gives 1.25 + 3.75 = 5.
    return rest * rest * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
           t * t * ((3 - 2 * t) * b.value - rest * span * b.inSlope);
}

}  // namespace Engine
