/*
 * Evaluates a clip: the value of a track at a time, the clip's time after a number of passes, and
 * the events between two such numbers. One pass is the clip's whole length, so a player can keep
 * one growing count and let `TimeAt` fold it into seconds for `Sample`.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

// The keys must be in order of time, and there must be at least one. Before the first and after
// the last, the nearest key's value holds.
Vec3 AnimationClip::Track::Sample(const std::vector<Vec4>& keys, float time) const {
    const auto value = [](Vec4 key) { return Vec3{key.y, key.z, key.w}; };
    const auto next = std::find_if(keys.begin(), keys.end(), [&](Vec4 key) { return key.x > time; });
    if (next == keys.begin()) return value(keys.front());
    if (next == keys.end()) return value(keys.back());

    const float t = InverseLerp(next[-1].x, next->x, time);
    // Smoothing flattens both ends: a `t` of 0.25 becomes 0.15625, while 0.5 stays.
    return Lerp(value(next[-1]), value(*next), smooth ? t * t * (3 - 2 * t) : t);
}

float AnimationClip::TimeAt(double passes) const {
    // With a length of 4, 2.25 passes give 1 second when looping, and 4 seconds otherwise.
    return static_cast<float>(loop ? passes - std::floor(passes) : Clamp(passes, 0.0, 1.0)) * length;
}

void AnimationClip::ForEachEvent(double from, double to, FunctionRef<void(const std::string&)> visit) const {
    constexpr int mostPasses = 4;  // However long the step, it raises an event only so often.
    if (events.empty() || !(to > from)) return;

    for (int i = 0; i < (loop ? mostPasses : 1); ++i) {
        const double pass = loop ? std::floor(from) + i : 0;
        for (const Cue& event : events) {
            // An event beyond the length is drawn back to the end; in a clip without length, each
            // sits at the start.
            const double share = length > 0 ? Clamp01(event.time / length) : 0, at = pass + share;
            // Each bound is closed on one side only, so adjoining steps raise an event once. An
            // event at the end takes `to` instead of `from`, or a clip that stops at exactly 1
            // would miss it.
            if (share == 1 ? from < at && at <= to : from <= at && at < to) visit(event.name);
        }
    }
}

}  // namespace Engine
