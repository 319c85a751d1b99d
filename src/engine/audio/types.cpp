/*
 * Describes the audio types to the engine's type registry and adds an importer for each of the two
 * sound suffixes. The lambda turns a failed decode into an error that names the file.
 */
#include "engine/assets/Importer.h"
#include "engine/audio/AudioSource.h"
#include "engine/types/Describer.h"

namespace Engine {

void DescribeAudioTypes(Types& types) {
    types.Class<AudioClip, Object>("Engine.AudioClip").Property<&AudioClip::GetLength>("length");

    // The clip is set through `SetClip`, so that a change also ends the old clip's voice. The
    // plain fields need no setter, because `Sound` reads them afresh each time.
    types.Component<AudioSource>("Engine.AudioSource")
        .Property<&AudioSource::GetClip, &AudioSource::SetClip>("clip", Authored | Scripted)
        .Field<&AudioSource::volume>("volume", Authored | Scripted)
        .Field<&AudioSource::pitch>("pitch", Authored | Scripted)
        .Field<&AudioSource::loop>("loop", Authored | Scripted)
        .Field<&AudioSource::playOnEnable>("playOnEnable", Authored | Scripted)
        .Property<&AudioSource::IsPlaying>("isPlaying")
        .Property<&AudioSource::GetAudibleClips>("audibleClips")
        .Method<&AudioSource::Play>("Play")
        .Method<&AudioSource::PlayOneShot>("PlayOneShot", 1)
        .Method<&AudioSource::Pause>("Pause")
        .Method<&AudioSource::Stop>("Stop");

    for (const char* suffix : {".wav", ".ogg"}) {
        Importers::Add(suffix, [](Import& import) {
            if (!import.Make<AudioClip>().Decode(import.bytes))
                throw Error("{}: not a mono or stereo sound", import.path);
        });
    }
}

}  // namespace Engine
