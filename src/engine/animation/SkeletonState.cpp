/*
 * Keeps the time of the animations on numbered tracks and reports those that reach their end.
 * SetAnimation replaces a track's entry and starts it at 0; Advance moves the entries on and
 * raises completed.
 */
#include "engine/animation/SkeletonState.h"

#include <cmath>

namespace Engine {

void SkeletonState::SetAnimation(int track, const std::string& name, bool loop) {
    const auto found = data->animations.find(name);
    if (found == data->animations.end()) throw Error("{} has no animation {}", data->GetName(), name);
    tracks[track] = {track, name, loop, found->second};
}

std::string SkeletonState::GetAnimation(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? "" : found->second.animation;
}

void SkeletonState::Advance(float seconds) {
    constexpr double tolerance = 1e-6;
    // Copies are collected and reported after the loop, because a receiver may set or clear
    // tracks, which would disturb the iteration.
    std::vector<TrackEntry> finished;
    for (auto& [index, entry] : tracks) {
        if (entry.over || !(seconds > 0)) continue;
        entry.time += seconds;
        if (entry.time + tolerance < entry.duration) continue;
        finished.push_back(entry);
        entry.over = !entry.loop;
        if (entry.loop)
            entry.time = entry.duration > 0 ? std::fmod(entry.time + tolerance, entry.duration) - tolerance : 0;
    }
    for (const TrackEntry& entry : finished) completed(entry);
}

}  // namespace Engine
