#pragma once

#include <string>
#include <string_view>

/// The gzip format. Safe on any thread.
namespace Engine::Gzip {

struct Inflated {
    std::string bytes;  ///< After a failure, what came before it.
    std::string error;  ///< Empty when the whole stream was sound.
};

/// More than `limit` bytes of result is a failure.
Inflated Inflate(std::string_view stream, std::size_t limit);

std::string Deflate(std::string_view bytes);

}  // namespace Engine::Gzip
