#pragma once

#include <array>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Poses the transforms below one object from clips. What a clip does not move rests where it was first found.
class Rig {
public:
    struct Moment {
        const AnimationClip* clip = nullptr;  ///< Null is the rest pose.
        double passes = 0;
    };

    /// Shows `from`, blended towards `to` by `weight`.
    void Pose(Transform& root, Moment from, Moment to, float weight);
    void Pose(Transform& root, Moment moment) { Pose(root, moment, {}, 0); }

private:
    enum Channel { Position, Rotation, Scale, channelCount };

    struct Values {
        std::array<Vec3, channelCount> values;
        std::array<bool, channelCount> moved{};
    };

    struct Joint {
        std::string path;
        Ref<Transform> transform;
        Values rest;
        std::array<Values, 2> sides;
        std::array<bool, channelCount> wasMoved{};
    };

    Joint& JointAt(Transform& root, const std::string& path);
    void Sample(Transform& root, Moment moment, int side);
    static void Write(Joint& joint, float weight);

    std::vector<Joint> joints;
};

}  // namespace Engine
