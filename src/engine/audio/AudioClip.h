#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/types/Object.h"

namespace Engine {

/// Decoded sound. Those who play it share it.
struct Samples {
    double Seconds() const { return static_cast<double>(data.size()) / channels / rate; }

    int channels = 1;
    int rate = 44100;
    std::vector<std::int16_t> data;  ///< Channels interleaved.
};

class AudioClip : public Object {
public:
    /// From a mono or stereo WAV or Ogg file. False, and unchanged, for anything else.
    bool Decode(std::string_view bytes);

    float GetLength() const { return static_cast<float>(samples->Seconds()); }
    const std::shared_ptr<const Samples>& GetSamples() const { return samples; }

private:
    std::shared_ptr<const Samples> samples = std::make_shared<Samples>();
};

}  // namespace Engine
