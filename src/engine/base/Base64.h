#pragma once

#include <string>
#include <string_view>

/// Standard Base64, with padding and without line breaks. Safe on any thread.
namespace Engine::Base64 {

/// Whether it is one of the 64 digits; "=" is not.
bool IsDigit(char character);

std::string Encode(std::string_view bytes);

/// Skips blanks, tabs and line breaks; raises for anything else that is malformed.
std::string Decode(std::string_view text);

}  // namespace Engine::Base64
