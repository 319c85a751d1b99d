/*
 * Recognises Base64 by its shape and leaves the decoding to Util.
 */
#include "core/util/CommonUtil.h"

#include <algorithm>

#include "core/util/Util.h"
#include "engine/base/Base64.h"

std::string CommonUtil::Base64DecodeJson(std::string_view json) { return Velmor::Utility::Util::Decode(json); }

// Ordinary text can pass as well: "abcd" does, while "abc" fails on its length.
bool CommonUtil::isBase64(std::string_view str) {
    return !str.empty() && str.size() % 4 == 0 &&
           std::all_of(str.begin(), str.end(), [](char c) { return Engine::Base64::IsDigit(c) || c == '='; });
}
