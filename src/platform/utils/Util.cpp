/*
 * Converts texts and JSON members to plain values. Integers go through ParseOrComplain, which logs
 * a malformed text and carries on with 0, while the floating-point readers leave failure to
 * Text::Parse. The int form of JsonData builds on the string form and string2int, so it inherits
 * their handling of missing and malformed members.
 */
#include "platform/utils/Util.h"

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "platform/utils/Debuger.h"

using namespace Engine;

namespace SDK::Scripts::Utils::Util {
namespace {

template <class Integer>
Integer ParseOrComplain(std::string_view text, const char* complaint) {
    if (text.empty()) return 0;
    const auto value = Text::TryParse<Integer>(text);
    if (!value) Debuger::LogError(complaint + std::string(text));
    return value.value_or(0);
}

}  // namespace

int string2int(std::string_view text) { return ParseOrComplain<int>(text, "string2int error str = "); }

std::int64_t string2long(std::string_view text) {
    return ParseOrComplain<std::int64_t>(text, "string2long error str = ");
}

float string2float(std::string_view text) { return text.empty() ? 0 : Text::Parse<float>(text); }

double string2double(std::string_view text) { return text.empty() ? 0 : Text::Parse<double>(text); }

// A word such as "true" is no integer, so it logs an error and gives false.
bool string2bool(std::string_view text) { return string2int(text) > 0; }

// Gives -1, 0 or 1; a plain a - b could overflow for operands far apart.
int sortAsc(int a, int b) { return (a > b) - (a < b); }

template <>
std::string JsonData(const JsonValue& object, std::string_view key) {
    return Json::TextOf(Json::Member(object, key));
}

template <>
int JsonData(const JsonValue& object, std::string_view key) {
    return string2int(JsonData<std::string>(object, key));
}

template <>
JsonValue JsonData(const JsonValue& object, std::string_view key) {
    const JsonValue& member = Json::Member(object, key);
    // Null passes, because a missing member reads as null.
    if (!member.is_null() && !member.is_structured()) throw Error("the member \"{}\" is no object or array", key);
    return member;
}

}  // namespace SDK::Scripts::Utils::Util
