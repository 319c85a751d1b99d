#pragma once

#include <string>
#include <string_view>

/// MD5 digests as 32 lower-case hexadecimal digits. Safe on any thread.
namespace Engine::Md5 {

std::string Hex(std::string_view bytes);

/// Raises when the file cannot be read.
std::string HexOfFile(const std::string& file);

}  // namespace Engine::Md5
