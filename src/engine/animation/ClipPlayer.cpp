/*
 * Moves one clip forward by the frame's time, poses the object's transforms from it and then
 * raises the events passed on the way. Begin sets the clip and Step carries it on until it ends or
 * Stop clears it.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

bool ClipPlayer::Play() { return Begin(clip); }

bool ClipPlayer::Play(std::string_view name) {
    for (AnimationClip* candidate : clips)
        if (candidate && candidate->GetName() == name) return Begin(candidate);
    return clip && clip->GetName() == name && Play();
}

bool ClipPlayer::Begin(AnimationClip* chosen) {
    if (chosen && chosen != playing) {
        playing = chosen;
        passes = 0;
    }
    return chosen != nullptr;
}

void ClipPlayer::OnEnable() {
    SteppedComponent::OnEnable();
    // OnDisable stops the clip, so enabling the component again starts the default from its
    // beginning.
    if (playAutomatically && !playing) Play();
}

void ClipPlayer::Step() {
    const AnimationClip* current = playing;
    if (!current) return;
    const double before = passes;
    // With a length of 2 seconds, a step of 0.5 adds 0.25 passes. A clip of no length counts a
    // whole pass per step, which also avoids dividing by zero.
    passes += current->length > 0 ? double{Clock::DeltaTime()} / current->length : 1;
    rig.Pose(GetTransform(), {current, passes});
    // Stopping comes before the events, so that a receiver which plays the same clip again
    // restarts it; Begin ignores a clip that is still playing.
    if (!current->loop && passes >= 1) Stop();
    current->ForEachEvent(before, passes, [this](const std::string& name) {
        GetObject().Notify([&](Component& receiver) { receiver.OnMessage(name, ""); });
    });
}

}  // namespace Engine
