#pragma once

#include <string>
#include <string_view>

namespace SDK::Scripts::Utils {

/// The copy of a text that may be logged or reported: the values of "password", "token", "pwd", "key" and "extractKey"
/// become "***", and the rest is unchanged. It finds them in queries, in JSON (also inside JSON strings, however deep)
/// and in broken JSON. Safe on any thread.
std::string Mask(std::string_view text);

}  // namespace SDK::Scripts::Utils
