#pragma once

#include <list>

#include "engine/audio/Speaker.h"
#include "engine/scene/SteppedComponent.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it. It keeps time by the engine's unscaled clock, so it behaves
/// the same with no sound device. Being disabled stops it.
class AudioSource : public SteppedComponent<Phase::Animation> {
public:
    AudioClip* GetClip() const { return clip; }

    /// Stops the clip that was playing, but no one-shot.
    void SetClip(Ref<AudioClip> value);

    /// From the start; or, after `Pause`, from where it was.
    void Play();
    void PlayOneShot(AudioClip* sound, float volumeScale = 1);

    // These concern the one-shots too.
    void Pause();
    void Stop() { voices.clear(); }
    bool IsPlaying() const;

    /// The clips that can be heard now, the oldest first.
    std::vector<Ref<AudioClip>> GetAudibleClips() const;

    float volume = 1;  ///< From 0 to 1.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

private:
    struct Voice {
        Voice(AudioClip& clip, bool isOneShot, float volumeScale)
            : clip(clip), isOneShot(isOneShot), volumeScale(volumeScale), speaker(clip.GetSamples()) {}

        Ref<AudioClip> clip;
        bool isOneShot;
        float volumeScale;
        Speaker speaker;
        double time = 0;
        bool paused = false;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Step() override;

    void Sound(Voice& voice) const;

    Ref<AudioClip> clip;
    std::list<Voice> voices;
};

}  // namespace Engine
