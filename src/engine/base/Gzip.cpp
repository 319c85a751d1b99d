/*
 * Packs and unpacks gzip data in memory through zlib. Both directions set up a `z_stream` over the
 * whole input, arrange its release right after a successful start, and point zlib at an output
 * buffer. Unpacking goes piece by piece until the stream ends, fails or passes the limit, while
 * packing takes a single call.
 */
#include "engine/base/Gzip.h"

#include <algorithm>
#include <climits>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace Engine::Gzip {
namespace {

// The added 16 makes zlib use the gzip header and trailer instead of its own: 15 + 16 = 31.
constexpr int gzipWindow = MAX_WBITS + 16;
constexpr int memoryLevel = 8;
constexpr std::string_view magic = "\x1F\x8B";

z_stream Reading(std::string_view input) {
    if (input.size() > INT_MAX) throw Error("the data is too long for gzip");
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

void WriteTo(z_stream& z, char* output, std::size_t size) {
    z.next_out = reinterpret_cast<Bytef*>(output);
    z.avail_out = static_cast<uInt>(size);
}

}  // namespace

Inflated Inflate(std::string_view stream, std::size_t limit) {
    z_stream z = Reading(stream);
    if (inflateInit2(&z, gzipWindow) != Z_OK) throw Error("cannot start to inflate");
    const ScopeExit end([&] { inflateEnd(&z); });

    std::string bytes;
    for (;;) {
        char piece[32 * 1024];
        WriteTo(z, piece, sizeof piece);
        const int status = inflate(&z, Z_NO_FLUSH);
        const std::size_t produced = sizeof piece - z.avail_out, room = limit - bytes.size();
        bytes.append(piece, std::min(produced, room));

        // With a limit of 40000, a full first piece leaves room for 7232: a second one of 7232
        // passes, one of 8000 is cut to 7232 and fails.
        if (produced > room) return {std::move(bytes), fmt::format("the data inflates to more than {} bytes", limit)};
        if (status == Z_OK) continue;
        if (status != Z_STREAM_END) return {std::move(bytes), z.msg ? z.msg : "the data ends too early"};
        // Bytes after a member that do not begin another one are ignored.
        if (!stream.substr(stream.size() - z.avail_in).starts_with(magic)) return {std::move(bytes), ""};
        inflateReset(&z);  // A stream may hold several members.
    }
}

std::string Deflate(std::string_view bytes) {
    z_stream z = Reading(bytes);
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindow, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("cannot start to deflate");
    const ScopeExit end([&] { deflateEnd(&z); });

    // The bound covers the worst case, so one call with `Z_FINISH` can end the stream.
    std::string stream(deflateBound(&z, z.avail_in), '\0');
    WriteTo(z, stream.data(), stream.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw Error("cannot deflate");
    stream.resize(z.total_out);
    return stream;
}

}  // namespace Engine::Gzip
