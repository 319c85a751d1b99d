/*
 * Turns clip names into sound by way of `LoadClip`, which calls back at once for a cached clip and
 * later for one that has to be loaded. Because of that delay the callbacks hold copies of the
 * channel, the item or the `Shared` state, and do not touch the manager itself. The five channels
 * exist once `Initialize` has run, so it comes first. One-shot sounds go over the music channel or
 * over pooled items, whose loan number tells a late callback or timer whether its claim still
 * stands.
 */
#include "content/sound/SoundManager.h"

#include <algorithm>

#include "content/bundles/ResourceManager.h"
#include "core/framework/ManagementCenter.h"
#include "core/timers/CTimer.h"
#include "engine/base/Clock.h"
#include "engine/base/Preferences.h"
#include "engine/scene/SceneObject.h"

namespace Velmor::Manager {

using namespace Engine;

namespace {

constexpr const char* musicVolumePrefs = "MusicVolume";
constexpr const char* soundVolumePrefs = "SoundVolume";
constexpr std::int64_t diceSoundGap = 3000;  // Milliseconds.
constexpr float itemTail = 0.1f;             // Seconds for which an item stays lent after its clip.

// A key that was never stored reads as 1, so music and sound start switched on; `ChangeMusic` and
// `ChangeSound` store 1 or 0.
int StoredFlag(const char* key) { return std::abs(Preferences::GetFloat(key, 1)) >= 1; }

// "Music/a.b.ogg" gives "a.b": only the last extension goes. Without a slash, `npos + 1` wraps to
// 0 and the whole path is the file name.
std::string FileNameWithoutExtension(const std::string& path) {
    const std::string file = path.substr(path.find_last_of("/\\") + 1);
    return file.substr(0, file.rfind('.'));
}

}  // namespace

void SoundManager::Initialize() {
    SceneObject& host = Require(ManagementCenter::managerObject(), "the host object");
    for (Channel* channel : {&musicAudioSource, &loopEffectAudioSource, &kitchenAudioSource, &attackOrStealAudioSource,
                             &environmentAudioSource})
        *channel = host.AddComponent<AudioSource>();
    shared->isPlayMusic = StoredFlag(musicVolumePrefs);
    shared->isPlaySound = StoredFlag(soundVolumePrefs);
}

void SoundManager::ChangeMusic(bool isPlay) {
    shared->isPlayMusic = isPlay;
    Preferences::SetFloat(musicVolumePrefs, isPlay);
    if (isPlay) return;
    StopMusic();
    StopKitchenMusic();
    StopAttackOrStealMusic();
}

void SoundManager::ChangeSound(bool isPlay) {
    shared->isPlaySound = isPlay;
    Preferences::SetFloat(soundVolumePrefs, isPlay);
}

void SoundManager::LoadClip(const std::string& name, std::function<void(AudioClip&)> use) {
    if (const auto cached = shared->sounds.find(name); cached != shared->sounds.end() && cached->second)
        return use(*cached->second);

    const std::string asset = FileNameWithoutExtension(name), key = "Audios/" + asset;
    resMgr()->LoadAssetAsync<AudioClip>(
        key, std::vector{asset},
        [shared = shared, key, use = std::move(use)](const AssetList& objects, bool) {
            auto* clip = objects.empty() ? nullptr : dynamic_cast<AudioClip*>(objects.front().Get());
            if (!clip) return;
            // Two loads of one clip may overlap; the first to finish fills the cache, and the
            // later one leaves that entry alone.
            if (Ref<AudioClip>& cached = shared->sounds[key]; !cached) cached = clip;
            use(*clip);
        },
        DownLevel::Middle);
}

void SoundManager::PlayOn(const Channel& channel, const std::string& name, float volumn, bool loop) {
    channel->loop = loop;
    channel->volume = volumn;
    LoadClip(name, [channel](AudioClip& clip) {
        channel->SetClip(&clip);
        channel->Play();
    });
}

void SoundManager::PlaySound(const std::string& name, float volumn) {
    LoadClip(name, [shared = shared, channel = musicAudioSource, volumn](AudioClip& clip) {
        // The switch is read when the clip arrives, so a sound turned off while it loads stays
        // silent.
        if (shared->isPlaySound) channel->PlayOneShot(&clip, volumn);
    });
}

AudioItem& SoundManager::PlaySoundEx(const std::string& name, float volumn) {
    AudioItem& taken = TakeItem();
    LoadClip(name, [shared = shared, item = Ref(taken), loan = taken.loan, volumn](AudioClip& clip) {
        // If the caller stopped the item during the load, `Recycle` has raised its loan, say from
        // 4 to 5, and this callback, still holding 4, must not play on what may be another
        // caller's item.
        if (!item || item->loan != loan) return;
        item->Play(&clip, volumn);
        timerMgr()->AddTimer(clip.GetLength() + itemTail, 0, [=](const Script::Value&) {
            if (item && item->loan == loan) shared->Recycle(*item);
        });
    });
    return taken;
}

AudioItem& SoundManager::TakeItem() {
    // An item destroyed while it lay in the pool leaves an empty reference, which is dropped here.
    while (!shared->AudioPool.empty()) {
        AudioItem* idle = shared->AudioPool.front();
        shared->AudioPool.pop_front();
        if (idle) return *idle;
    }
    SceneObject& object = SceneObject::Create("AudioItem", &AudioRoot().GetTransform());
    auto& item = object.AddComponent<AudioItem>();
    item.SetAudioSource(&object.AddComponent<AudioSource>());
    return item;
}

void SoundManager::StopAudio(AudioItem& item) { shared->Recycle(item); }

void SoundManager::Shared::Recycle(AudioItem& item) {
    item.Clear();
    ++item.loan;
    // Stopping an item twice must not pool it twice, or two callers would be lent the same one.
    if (std::find(AudioPool.begin(), AudioPool.end(), &item) == AudioPool.end()) AudioPool.emplace_back(item);
}

void SoundManager::PlayDiceStop() { PlayRarely("Audios/Model_Dice_Stop", lastPlayTime); }

void SoundManager::PlayDiceCrash(int index) {
    if (index == 1) PlayRarely("Audios/Model_Dice_Crash", lastCrashTime);
}

void SoundManager::PlayRarely(const std::string& name, std::optional<std::int64_t>& lastTime) {
    const std::int64_t now = Clock::UnixMilliseconds();
    // Refused calls leave `lastTime` alone, so the gap runs from the last sound played: after one
    // at 0 ms, a call at 3000 is refused and one at 3001 plays.
    if (lastTime && now - *lastTime <= diceSoundGap) return;
    lastTime = now;
    PlaySound(name, 1);
}

SceneObject& SoundManager::AudioRoot() {
    if (!audioRoot) {
        audioRoot = SceneObject::Create("AudioRoot");
        audioRoot->KeepAcrossScenes();
    }
    return *audioRoot;
}

}  // namespace Velmor::Manager
