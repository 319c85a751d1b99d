/*
 * Plays samples through OpenAL, with one source for each speaker and one buffer for all speakers
 * of the same samples. The buffers are found through weak references, so each goes when its last
 * speaker does. `context` is null until the device opens and again after shutdown, and speakers
 * check it before they call OpenAL. A speaker made while it is null stays silent for good.
 */
#include "engine/audio/Speaker.h"

#include <map>
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"

namespace Engine {
namespace {

ALCcontext* context = nullptr;

}  // namespace

/// The device's copy of some samples, shared by the speakers that are playing them.
struct Speaker::Buffer {
    using BySamples = std::map<const Samples*, std::weak_ptr<Buffer>>;

    explicit Buffer(std::shared_ptr<const Samples> given) : samples(std::move(given)) {
        alGenBuffers(1, &name);
        alBufferData(name, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->data.data(),
                     static_cast<ALsizei>(samples->data.size() * sizeof(std::int16_t)), samples->rate);
    }

    ~Buffer() {
        // The map is keyed by address. `samples` is still held here, so no newer samples can have
        // taken that address yet.
        Lasting<BySamples>().erase(samples.get());
        if (context) alDeleteBuffers(1, &name);
    }

    std::shared_ptr<const Samples> samples;
    ALuint name = 0;
};

bool Speaker::OpenDevice() {
    ALCdevice* device = context ? nullptr : alcOpenDevice(nullptr);
    if (!device) return context != nullptr;
    context = alcCreateContext(device, nullptr);
    alcMakeContextCurrent(context);
    Loop::AtShutdown([device] {
        alcMakeContextCurrent(nullptr);
        // Clearing `context` lets speakers that outlive the device skip their OpenAL calls.
        if (context) alcDestroyContext(std::exchange(context, nullptr));
        alcCloseDevice(device);
    });
    return context != nullptr;
}

bool Speaker::HasDevice() { return context != nullptr; }

Speaker::Speaker(const std::shared_ptr<const Samples>& samples) {
    if (!context) return;
    std::weak_ptr<Buffer>& known = Lasting<Buffer::BySamples>()[samples.get()];
    buffer = known.lock();
    if (!buffer) known = buffer = std::make_shared<Buffer>(samples);
    alGenSources(1, &source);
    if (source) alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->name));
}

Speaker::~Speaker() {
    if (context && source) alDeleteSources(1, &source);
}

void Speaker::Set(float volume, float pitch, bool loop, bool paused) {
    if (!context || !source) return;
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop);
    // Unequal flags mean that the source is already in the wanted state. Playing it again would
    // start it over.
    if (playing != paused) return;
    playing = !paused;
    playing ? alSourcePlay(source) : alSourcePause(source);
}

}  // namespace Engine
