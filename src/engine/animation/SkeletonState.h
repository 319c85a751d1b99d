#pragma once

#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/types/Object.h"

namespace Engine {

/// What is known of a skeletal 2D figure: how long its animations last, and which skins it has.
class SkeletonData : public Object {
public:
    std::map<std::string, float> animations;  ///< Seconds, by name.
    std::vector<std::string> skins;
};

/// Which animations a skeletal 2D figure is playing. It keeps time and reports; it poses nothing.
class SkeletonState {
public:
    struct TrackEntry {
        int track = 0;
        std::string animation;
        bool loop = false;
        float duration = 0;
        double time = 0;
        bool over = false;
    };

    explicit SkeletonState(SkeletonData* data) : data(data) {}

    /// Raises for an animation that the figure lacks.
    void SetAnimation(int track, const std::string& name, bool loop);
    void ClearTracks() { tracks.clear(); }

    /// Empty when the track has none.
    std::string GetAnimation(int track) const;

    void Advance(float seconds);

    /// At the end of an animation, and of each of its loops.
    Event<const TrackEntry&> completed;

private:
    Ref<SkeletonData> data;
    std::map<int, TrackEntry> tracks;
};

}  // namespace Engine
