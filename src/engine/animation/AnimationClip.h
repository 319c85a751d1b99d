#pragma once

#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/math/Vector.h"
#include "engine/types/Object.h"

namespace Engine {

/// The motion of some transforms over time, with named events on the way.
class AnimationClip : public Object {
public:
    /// Each key is a time and three values. A channel without keys is left alone.
    struct Track {
        std::string path;  ///< From the animated object.
        std::vector<Vec4> position;
        std::vector<Vec4> rotation;  ///< Euler angles.
        std::vector<Vec4> scale;
        bool smooth = false;  ///< Slows down at each key.

        Vec3 Sample(const std::vector<Vec4>& keys, float time) const;
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    /// The clip's own time after that many passes.
    float TimeAt(double passes) const;

    /// The events from `from` passes up to, but not including, `to`; an event at the very end counts on reaching it.
    void ForEachEvent(double from, double to, FunctionRef<void(const std::string& name)> visit) const;

    float length = 1;  ///< Seconds.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

}  // namespace Engine
