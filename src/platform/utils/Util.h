#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/utils/Json.h"

/// Lenient readers of the platform's texts. Empty text is 0 throughout. Safe on any thread.
namespace SDK::Scripts::Utils::Util {

// Text that is no integer gives 0 and an error-level line.
int string2int(std::string_view text);
std::int64_t string2long(std::string_view text);

// Text that is no number raises.
float string2float(std::string_view text);
double string2double(std::string_view text);

/// Whether the text is an integer above 0.
bool string2bool(std::string_view text);

int sortAsc(int a, int b);

/// A member of `object` as `int`, `std::string` or `JsonValue`; 0, empty or null when either is missing.
/// As a `JsonValue` it must be an object or an array: a scalar raises.
template <class T>
T JsonData(const JsonValue& object, std::string_view key);

template <>
int JsonData(const JsonValue& object, std::string_view key);
template <>
std::string JsonData(const JsonValue& object, std::string_view key);
template <>
JsonValue JsonData(const JsonValue& object, std::string_view key);

}  // namespace SDK::Scripts::Utils::Util
