/*
 * Keeps a list of voices, each joining a clip to a speaker of its own and a position in seconds.
 * Playing and pausing change the voices, then hand each one's state to its speaker through
 * `Sound`. `Step` drops the finished voices first, then advances the others. The end of a sound is
 * judged by that position and not by asking the device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/math/Scalar.h"

namespace Engine {
namespace {

constexpr float highestPitch = 3;

/// NaN counts as 0.
float Within(float value, float most) { return value > 0 ? std::min(value, most) : 0; }

}  // namespace

void AudioSource::SetClip(Ref<AudioClip> value) {
    if (value == clip) return;
    clip = value;
    voices.remove_if([](const Voice& voice) { return !voice.isOneShot; });
}

void AudioSource::Play() {
    // A running clip is dropped so that it starts afresh, while a paused one stays and is resumed
    // below. Paused one-shots resume as well.
    voices.remove_if([](const Voice& voice) { return !voice.isOneShot && !voice.paused; });
    const bool resumes = std::any_of(voices.begin(), voices.end(), [](const Voice& voice) { return !voice.isOneShot; });
    if (!resumes && clip && IsActive()) voices.emplace_back(*clip, false, 1);
    for (Voice& voice : voices) {
        voice.paused = false;
        Sound(voice);
    }
}

void AudioSource::PlayOneShot(AudioClip* sound, float volumeScale) {
    if (sound && IsActive()) Sound(voices.emplace_back(*sound, true, volumeScale));
}

void AudioSource::Pause() {
    for (Voice& voice : voices) {
        voice.paused = true;
        Sound(voice);
    }
}

bool AudioSource::IsPlaying() const {
    return std::any_of(voices.begin(), voices.end(), [](const Voice& voice) { return voice.clip && !voice.paused; });
}

std::vector<Ref<AudioClip>> AudioSource::GetAudibleClips() const {
    std::vector<Ref<AudioClip>> clips;
    for (const Voice& voice : voices)
        if (voice.clip && !voice.paused) clips.push_back(voice.clip);
    return clips;
}

void AudioSource::OnEnable() {
    SteppedComponent::OnEnable();
    if (playOnEnable) Play();
}

void AudioSource::Step() {
    voices.remove_if([&](const Voice& voice) {
        return !voice.clip || (voice.time >= voice.clip->GetLength() && (voice.isOneShot || !loop));
    });
    for (Voice& voice : voices) {
        // Past its end here means a looping clip, as the removal above took the rest, along with
        // the voices whose clip is gone.
        if (voice.time >= voice.clip->GetLength())
            voice.time = Repeat(static_cast<float>(voice.time), voice.clip->GetLength());
        if (!voice.paused) voice.time += Clock::UnscaledDeltaTime() * Within(pitch, highestPitch);
        Sound(voice);
    }
}

void AudioSource::Sound(Voice& voice) const {
    const float speed = Within(pitch, highestPitch);
    // A pitch that is zero, negative or NaN gives speed 0, which reaches the speaker as a pause;
    // `Step` holds the position still by the same clamp.
    voice.speaker.Set(Within(volume * voice.volumeScale, 1), speed, loop && !voice.isOneShot,
                      voice.paused || speed == 0);
}

}  // namespace Engine
