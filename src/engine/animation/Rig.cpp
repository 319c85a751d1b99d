/*
 * Poses transforms from one or two clips by sampling both into joints first and writing to the
 * transforms afterwards. Pose resets both sides of the known joints to rest, Sample overwrites the
 * channels that a clip moves, and Write blends the sides. Joints are found by path and kept
 * between calls, because they hold the rest pose and remember what was moved last time.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

namespace Engine {

void Rig::Pose(Transform& root, Moment from, Moment to, float weight) {
    for (Joint& joint : joints) joint.sides = {joint.rest, joint.rest};
    Sample(root, from, 0);
    Sample(root, to, 1);
    for (Joint& joint : joints)
        if (joint.transform) Write(joint, weight);
}

// An insertion may move the whole vector, so the returned reference holds only until the next
// call.
Rig::Joint& Rig::JointAt(Transform& root, const std::string& path) {
    auto joint = std::find_if(joints.begin(), joints.end(), [&](const Joint& known) { return known.path == path; });
    if (joint == joints.end()) joint = joints.insert(joint, {path});

    // This runs for a new joint, and again when its transform has gone. Rest is then read from the
    // transform now found, and both sides are renewed because Pose filled them from the older
    // rest.
    if (!joint->transform) {
        joint->transform = root.Find(path);
        if (joint->transform) {
            const Transform& found = *joint->transform;
            joint->rest.values = {found.GetLocalPosition(), found.GetLocalEulerAngles(), found.GetLocalScale()};
            joint->sides = {joint->rest, joint->rest};
        }
    }
    return *joint;
}

void Rig::Sample(Transform& root, Moment moment, int side) {
    if (!moment.clip) return;
    const float time = moment.clip->TimeAt(moment.passes);
    for (const AnimationClip::Track& track : moment.clip->tracks) {
        Values& sampled = JointAt(root, track.path).sides[side];
        const std::array channels = {&track.position, &track.rotation, &track.scale};
        for (int channel = 0; channel < channelCount; ++channel) {
            // A channel without keys keeps its rest value and stays unmoved, so Write can leave it
            // alone.
            if (channels[channel]->empty()) continue;
            sampled.values[channel] = track.Sample(*channels[channel], time);
            sampled.moved[channel] = true;
        }
    }
}

void Rig::Write(Joint& joint, float weight) {
    const auto& [from, to] = joint.sides;
    for (int channel = 0; channel < channelCount; ++channel) {
        // A part goes back to rest, once, when no clip moves it any more. The object itself stays where it got to.
        const bool moved = from.moved[channel] || to.moved[channel];
        // The exchange stands first so that the flag is updated for the root too. When a clip that
        // moved a child ends, the next call finds true and writes the rest value; the call after
        // that finds false and skips the channel.
        const bool released = std::exchange(joint.wasMoved[channel], moved) && !joint.path.empty();
        if (!moved && !released) continue;

        // A channel that only one side moves blends with rest: 4 against a rest of 0 at weight
        // 0.25 gives 3.
        const Vec3 a = from.values[channel], b = to.values[channel];
        if (channel == Position)
            joint.transform->SetLocalPosition(Lerp(a, b, weight));
        else if (channel == Scale)
            joint.transform->SetLocalScale(Lerp(a, b, weight));
        else
            joint.transform->SetLocalRotation(weight > 0 ? Slerp(Quat::Euler(a), Quat::Euler(b), weight)
                                                         : Quat::Euler(a));
    }
}

}  // namespace Engine
