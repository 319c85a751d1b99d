#pragma once

#include "engine/animation/Rig.h"
#include "engine/scene/SteppedComponent.h"

namespace Engine {

/// Plays one clip at a time, with no controller. Events reach the object's components as an animator's do.
class ClipPlayer : public SteppedComponent<Phase::Animation> {
public:
    /// The default clip, or the one of that name. False when there is none. One that is playing plays on.
    bool Play();
    bool Play(std::string_view name);

    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing; }

    Ref<AnimationClip> clip;  ///< The default.
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Step() override;

    bool Begin(AnimationClip* chosen);

    Ref<AnimationClip> playing;
    double passes = 0;
    Rig rig;
};

}  // namespace Engine
