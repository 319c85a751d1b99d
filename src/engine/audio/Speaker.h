#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

/// One sound on the machine's sound device, for as long as this object lives. Without a device it does nothing.
class Speaker {
public:
    /// Until this has answered true, everything is silent. The device is closed at shutdown.
    static bool OpenDevice();
    static bool HasDevice();

    explicit Speaker(const std::shared_ptr<const Samples>& samples);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// It starts at the first call that is not `paused`.
    void Set(float volume, float pitch, bool loop, bool paused);

private:
    struct Buffer;

    std::shared_ptr<Buffer> buffer;
    unsigned source = 0;
    bool playing = false;
};

}  // namespace Engine
