/*
 * Decodes WAV or Ogg data held in memory into 16-bit samples. The sound library reads through the
 * callbacks of a cursor over the bytes, and the clip takes the result only once decoding is done.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include <sndfile.h>

namespace Engine {
namespace {

// Bounds the memory that a file's header can ask for. It counts frames, so 57,600,000 are 20
// minutes at 48 kHz but nearly 22 at 44.1 kHz.
constexpr sf_count_t mostFrames = sf_count_t{48000} * 60 * 20;

/// Bytes in memory, as the library wants a file.
struct Cursor {
    static Cursor& Of(void* self) { return *static_cast<Cursor*>(self); }

    static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // Clamping the offset before adding keeps the position within the bytes, which Read relies
        // on: string_view::copy throws for a position past the end. From 90 of 100, an offset of
        // 20 leads to 100.
        return Of(self).position = origin + std::clamp(offset, -origin, Size(self) - origin);
    }

    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        Cursor& cursor = Of(self);
        const auto copied =
            static_cast<sf_count_t>(cursor.bytes.copy(static_cast<char*>(into), count, cursor.position));
        cursor.position += copied;
        return copied;
    }

    std::string_view bytes;
    sf_count_t position = 0;
};

}  // namespace

bool AudioClip::Decode(std::string_view bytes) {
    if (!bytes.starts_with("RIFF") && !bytes.starts_with("OggS")) return false;
    Cursor cursor{bytes};
    SF_VIRTUAL_IO access{&Cursor::Size, &Cursor::Seek, &Cursor::Read, nullptr, &Cursor::Tell};
    // The library wants the format to be zero when it opens a file for reading.
    SF_INFO facts{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&access, SFM_READ, &facts, &cursor),
                                                             &sf_close);
    if (!file || facts.channels > 2 || facts.frames < 0 || facts.frames > mostFrames) return false;

    Samples decoded{facts.channels, facts.samplerate, std::vector<std::int16_t>(facts.frames * facts.channels)};
    // Cuts off the frames that the header promised but the data did not hold.
    decoded.data.resize(sf_readf_short(file.get(), decoded.data.data(), facts.frames) * facts.channels);
    samples = std::make_shared<const Samples>(std::move(decoded));
    return true;
}

}  // namespace Engine
