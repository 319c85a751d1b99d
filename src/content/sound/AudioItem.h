#pragma once

#include "engine/audio/AudioSource.h"

/// A sound effect that its caller may stop. The sound manager lends these from a pool.
class AudioItem : public Engine::Component {
public:
    void SetAudioSource(Engine::AudioSource* source) { _audioSource = source; }

    void Play(Engine::AudioClip* clip, float volumn = 1) { _audioSource->PlayOneShot(clip, volumn); }
    void Stop() { _audioSource->Stop(); }
    void Pause() { _audioSource->Pause(); }

    void Clear() {
        _audioSource->SetClip(nullptr);
        Stop();
    }

    /// Differs for each loan, so that what an earlier loan left pending can tell that it is stale.
    int loan = 0;

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
};
