/*
 * Describes the pooled sound item and the sound manager to the type registry, member by member,
 * under the names given as strings. A pointer to a member function carries no default arguments,
 * so the defaults declared in the headers are written out again here and have to be changed in
 * both places.
 */
#include "content/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"

using namespace Engine;
using Velmor::Manager::BaseManager;
using Velmor::Manager::SoundManager;

void DescribeSoundTypes(Types& types) {
    // `loan` is left out of the description: it is bookkeeping between `PlaySoundEx` and
    // `Recycle`, and a change from elsewhere would make a running loan look stale.
    types.Component<AudioItem>("AudioItem")
        .Method<&AudioItem::SetAudioSource>("SetAudioSource")
        .Method<&AudioItem::Play>("Play", 1)
        .Method<&AudioItem::Clear>("Clear")
        .Method<&AudioItem::Stop>("Stop")
        .Method<&AudioItem::Pause>("Pause");

    // The values after a name stand for the last parameters: `PlayEnvironmentMusic` gets volume 1
    // and looping true, as in its declaration. `Play` takes just a path, so it has none.
    types.Class<SoundManager, BaseManager>("Velmor.Manager.SoundManager")
        .Constructor<>()
        .Property<&SoundManager::AudioRoot>("AudioRoot")
        .Method<&SoundManager::PlayMusic>("PlayMusic", 1)
        .Method<&SoundManager::PlayLoopEffect>("PlayLoopEffect", 1)
        .Method<&SoundManager::PlayKitchenMusic>("PlayKitchenMusic", 1)
        .Method<&SoundManager::PlayAttackOrStealBackMusic>("PlayAttackOrStealBackMusic", 1)
        .Method<&SoundManager::PlaySoundEx>("PlaySoundEx", 1)
        .Method<&SoundManager::PlayEnvironmentMusic>("PlayEnvironmentMusic", 1, true)
        .Method<&SoundManager::ChangeMusic>("ChangeMusic")
        .Method<&SoundManager::ChangeSound>("ChangeSound")
        .Method<&SoundManager::StopMusic>("StopMusic")
        .Method<&SoundManager::StopLoopEffect>("StopLoopEffect")
        .Method<&SoundManager::StopKitchenMusic>("StopKitchenMusic")
        .Method<&SoundManager::StopAttackOrStealMusic>("StopAttackOrStealMusic")
        .Method<&SoundManager::StopEnvironmentMusic>("StopEnvironmentMusic")
        .Method<&SoundManager::ChangeVolumn>("ChangeVolumn")
        .Method<&SoundManager::ChangeLoopEffectVolumn>("ChangeLoopEffectVolumn")
        .Method<&SoundManager::ChangeKitchenVolumn>("ChangeKitchenVolumn")
        .Method<&SoundManager::ChangeAttackOrStealVolumn>("ChangeAttackOrStealVolumn")
        .Method<&SoundManager::ChangeEnvironmentMusic>("ChangeEnvironmentMusic")
        .Method<&SoundManager::ResetLoopEffectPitch>("ResetLoopEffectPitch")
        .Method<&SoundManager::Play>("Play")
        .Method<&SoundManager::StopAudio>("StopAudio")
        .Method<&SoundManager::PlayDiceStop>("PlayDiceStop")
        .Method<&SoundManager::PlayDiceCrash>("PlayDiceCrash");
}
