#pragma once

#include <string>
#include <string_view>

#include "engine/base/Md5.h"

namespace SDK::Scripts::Utils::MD5 {

/// 32 lower-case hexadecimal digits.
inline std::string GetMD5(std::string_view text) { return Engine::Md5::Hex(text); }

}  // namespace SDK::Scripts::Utils::MD5
