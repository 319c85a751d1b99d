#pragma once

#include <deque>
#include <map>
#include <optional>

#include "content/sound/AudioItem.h"
#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Plays music on five channels, and sound effects. A clip named ".../n.ext" is the asset n of the bundle "Audios/n",
/// loaded on demand; one that cannot be loaded stays silent. Before `Initialize`, using a channel raises.
class SoundManager : public BaseManager {
public:
    void Initialize() override;
    void OnUpdate(float) override { throw Engine::Error("SoundManager.OnUpdate is not implemented"); }
    void OnDispose() override { throw Engine::Error("SoundManager.OnDispose is not implemented"); }

    /// Stored across runs. Off stops the music, kitchen and attack-or-steal channels, but bars no later music.
    void ChangeMusic(bool isPlay);

    /// Stored across runs. Off silences `Play` and the dice, but not `PlaySoundEx`.
    void ChangeSound(bool isPlay);

    void PlayMusic(const std::string& name, float volumn = 1) { PlayOn(musicAudioSource, name, volumn, true); }
    void PlayLoopEffect(const std::string& name, float volumn = 1) {
        PlayOn(loopEffectAudioSource, name, volumn, true);
    }
    void PlayKitchenMusic(const std::string& name, float volumn = 1) { PlayOn(kitchenAudioSource, name, volumn, true); }
    void PlayAttackOrStealBackMusic(const std::string& name, float volumn = 1) {
        PlayOn(attackOrStealAudioSource, name, volumn, true);
    }
    void PlayEnvironmentMusic(const std::string& name, float volumn = 1, bool isLoop = true) {
        PlayOn(environmentAudioSource, name, volumn, isLoop);
    }

    void StopMusic() { musicAudioSource->Stop(); }
    void StopLoopEffect() { loopEffectAudioSource->Stop(); }
    void StopKitchenMusic() { kitchenAudioSource->Stop(); }
    void StopAttackOrStealMusic() { attackOrStealAudioSource->Stop(); }
    void StopEnvironmentMusic() { environmentAudioSource->Stop(); }

    void ChangeVolumn(float volumn) { musicAudioSource->volume = volumn; }
    void ChangeLoopEffectVolumn(float volumn) { loopEffectAudioSource->volume = volumn; }
    void ChangeKitchenVolumn(float volumn) { kitchenAudioSource->volume = volumn; }
    void ChangeAttackOrStealVolumn(float volumn) { attackOrStealAudioSource->volume = volumn; }
    void ChangeEnvironmentMusic(float volumn) { environmentAudioSource->volume = volumn; }
    void ResetLoopEffectPitch(float pitch) { loopEffectAudioSource->pitch = pitch; }

    /// Once, over the music channel.
    void Play(const std::string& path) { PlaySound(path, 1); }

    /// Once, on an item that is answered before the clip has loaded, and returns to the pool when it has ended.
    AudioItem& PlaySoundEx(const std::string& name, float volumn = 1);
    void StopAudio(AudioItem& item);

    // Each at most once in three seconds; the crash only for the die with index 1.
    void PlayDiceStop();
    void PlayDiceCrash(int index);

    Engine::SceneObject& AudioRoot();

private:
    using Channel = Engine::Ref<Engine::AudioSource>;

    /// What the loader's and the timers' callbacks share with the manager, which a script's own may not outlive.
    struct Shared {
        void Recycle(AudioItem& item);

        std::map<std::string, Engine::Ref<Engine::AudioClip>> sounds;
        std::deque<Engine::Ref<AudioItem>> AudioPool;
        int isPlayMusic = 1;
        int isPlaySound = 1;
    };

    void LoadClip(const std::string& name, std::function<void(Engine::AudioClip&)> use);
    void PlayOn(const Channel& channel, const std::string& name, float volumn, bool loop);
    void PlaySound(const std::string& name, float volumn);
    void PlayRarely(const std::string& name, std::optional<std::int64_t>& lastTime);
    AudioItem& TakeItem();

    Channel musicAudioSource;
    Channel loopEffectAudioSource;
    Channel kitchenAudioSource;
    Channel attackOrStealAudioSource;
    Channel environmentAudioSource;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    Engine::Ref<Engine::SceneObject> audioRoot;
    std::optional<std::int64_t> lastPlayTime;
    std::optional<std::int64_t> lastCrashTime;
};

}  // namespace Velmor::Manager
