#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/FunctionRef.h"

namespace SDK::Scripts::Utils {

/// Where an object may be absent, JSON null stands for that.
using JsonValue = nlohmann::ordered_json;

/// Reads and writes the JSON that the host and the platform's servers exchange. Safe on any thread.
namespace Json {

/// Null for a text that is no JSON, or is nested too deeply to be walked safely.
JsonValue Parse(std::string_view text);

/// Compact JSON text. Bad bytes become U+FFFD.
std::string Serialize(const JsonValue& value);

/// A value's text form: a string as it stands, null as empty text, anything else as JSON.
std::string TextOf(const JsonValue& value);

/// The member, or JSON null when it is missing or `object` is no object.
const JsonValue& Member(const JsonValue& object, std::string_view key);

/// The text form of the member; none when it is missing or `object` is no object.
std::optional<std::string> MemberText(const JsonValue& object, std::string_view key);

/// Sets a record's properties from the members of the same names. Raises for a value that does not convert.
class RecordReader {
public:
    explicit RecordReader(const JsonValue& object) : object(object) {}

    void operator()(std::string_view name, int& property) const;
    void operator()(std::string_view name, std::string& property) const;

private:
    const JsonValue& object;
};

void ReadRecord(std::string_view text, Engine::FunctionRef<void(const RecordReader&)> read);

/// A record filled from a JSON object; a fresh one for any other text. `T::ReadProperties` names the properties.
template <class T>
T Deserialize(std::string_view text) {
    T record;
    ReadRecord(text, [&](const RecordReader& reader) { record.ReadProperties(reader); });
    return record;
}

}  // namespace Json
}  // namespace SDK::Scripts::Utils
