#include "platform/utils/Json.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Lasting.h"
#include "engine/base/Text.h"

using namespace Engine;

namespace SDK::Scripts::Utils::Json {
namespace {

constexpr int depthLimit = 128;  ///< Copying and writing a value recurse.

}  // namespace

JsonValue Parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, JsonValue::parse_event_t, JsonValue&) {
        tooDeep = tooDeep || depth > depthLimit;
        return !tooDeep;
    };
    JsonValue value = JsonValue::parse(text, watchDepth, false);
    if (tooDeep || value.is_discarded()) return nullptr;
    return value;
}

std::string Serialize(const JsonValue& value) {
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

std::string TextOf(const JsonValue& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return Text::FromDouble(value.get<double>());
    return value.is_null() ? "" : Serialize(value);
}

const JsonValue& Member(const JsonValue& object, std::string_view key) {
    const auto member = object.find(key);
    return member == object.end() ? Lasting<const JsonValue>() : *member;
}

std::optional<std::string> MemberText(const JsonValue& object, std::string_view key) {
    if (!object.contains(key)) return std::nullopt;
    return TextOf(Member(object, key));
}

void RecordReader::operator()(std::string_view name, int& property) const {
    if (const auto text = MemberText(object, name)) property = Text::Parse<int>(*text);
}

void RecordReader::operator()(std::string_view name, std::string& property) const {
    if (Member(object, name).is_structured()) throw Error("the member \"{}\" is no text", name);
    if (auto text = MemberText(object, name)) property = std::move(*text);
}

void ReadRecord(std::string_view text, FunctionRef<void(const RecordReader&)> read) {
    const JsonValue object = Parse(text);
    read(RecordReader(object));
}

}  // namespace SDK::Scripts::Utils::Json
