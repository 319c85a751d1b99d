/*
 * Parses a JSON text into one shared, constant document and hands out nodes that each point at a
 * value inside it. A node carries its place, a path that grows by one step per descent, and a
 * resolver that its children inherit. The typed readers check the kind of value before converting
 * it, and a mismatch goes to Fail, which puts the place before the message.
 */
#include "engine/types/ContentNode.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/types/Type.h"

namespace Engine {

using Json = nlohmann::ordered_json;

ContentNode ContentNode::Parse(std::string_view text, std::string_view file, Resolver* resolver) {
    constexpr int deepest = 200;  // Readers recurse.
    // The parser calls this while it reads, so excessive depth ends the parse early. Returning
    // true keeps the value; false would drop it from the document.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > deepest) throw Error("{}: nested too deeply", file);
        return true;
    };

    ContentNode root;
    try {
        root.json = std::make_shared<const Json>(Json::parse(text, limitDepth, true, true));
    } catch (const Json::exception& error) {
        // The library's messages start with a bracketed id, as in
        // "[json.exception.parse_error.101] parse error", and the cut keeps what follows it.
        const std::string_view fault = error.what();
        throw Error("{}: {}", file, fault.substr(fault.find("] ") + 2));
    }
    // Children append their steps to this, so a fault can read "a.json: $.items[2]: a number
    // expected".
    root.place = fmt::format("{}: $", file);
    root.resolver = resolver;
    return root;
}

ContentNode ContentNode::With(Resolver* other) const {
    ContentNode node = *this;
    node.resolver = other;
    return node;
}

bool ContentNode::IsNull() const { return json->is_null(); }
bool ContentNode::IsNumber() const { return json->is_number(); }
bool ContentNode::IsText() const { return json->is_string(); }
bool ContentNode::IsArray() const { return json->is_array(); }
bool ContentNode::IsObject() const { return json->is_object(); }

bool ContentNode::Boolean() const {
    if (!json->is_boolean()) Fail("true or false expected");
    return json->get<bool>();
}

double ContentNode::Number() const {
    if (!IsNumber()) Fail("a number expected");
    return json->get<double>();
}

std::int64_t ContentNode::Integer(std::int64_t least, std::int64_t most) const {
    if (!json->is_number_integer()) Fail("a whole number expected");
    const auto value = json->get<std::int64_t>();
    // An unsigned value above the signed 64-bit maximum turns negative: 18446744073709551615
    // arrives as -1 and would pass a range of -5 to 5, hence the extra test.
    if (value < least || value > most || (json->is_number_unsigned() && value < 0))
        Fail(fmt::format("a number from {} to {} expected", least, most));
    return value;
}

const std::string& ContentNode::Text() const {
    if (!IsText()) Fail("a text expected");
    return json->get_ref<const std::string&>();
}

void ContentNode::Numbers(std::span<float> numbers) const {
    const auto isNumber = [](const Json& element) { return element.is_number(); };
    // All elements are checked before the first write, so a refused array leaves `numbers` as it
    // was.
    if (!IsArray() || json->size() != numbers.size() || !std::all_of(json->begin(), json->end(), isNumber))
        Fail(fmt::format("an array of {} numbers expected", numbers.size()));
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = (*json)[i].get<float>();
}

std::vector<ContentNode> ContentNode::Elements() const {
    if (!IsArray()) Fail("an array expected");
    std::vector<ContentNode> elements;
    elements.reserve(json->size());
    for (const Json& element : *json) elements.push_back(Child(element, fmt::format("[{}]", elements.size())));
    return elements;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    if (!IsObject()) Fail("an object expected");
    std::vector<std::pair<std::string, ContentNode>> members;
    for (const auto& [key, value] : json->get_ref<const Json::object_t&>())
        members.emplace_back(key, Child(value, "." + key));
    return members;
}

std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("an object expected");
    // A member that is present but null still gives a node; only an absent one gives nullopt.
    for (const auto& [name, value] : json->get_ref<const Json::object_t&>())
        if (name == key) return Child(value, "." + name);
    return std::nullopt;
}

ContentNode ContentNode::operator[](std::string_view key) const {
    std::optional<ContentNode> member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return std::move(*member);
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // The unknown member itself fails, so the error's place names it and not the object around it.
    for (const auto& [key, member] : Members())
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) member.Fail("unknown field");
}

const Type& ContentNode::NamedType(const Type& base) const {
    const Type* type = Type::Find(Text());
    if (!type) Fail(fmt::format("unknown type \"{}\"", Text()));
    if (!type->IsA(base)) Fail(fmt::format("{} is no {}", type->name, base.name));
    return *type;
}

Object* ContentNode::Reference(const Type& type) const {
    if (IsNull()) return nullptr;
    // Without a resolver any text fails below, so a null result can only come from a JSON null.
    Object* object = resolver ? resolver->Resolve(Text(), type) : nullptr;
    if (!object) Fail(fmt::format("\"{}\" refers to no {}", Text(), type.name));
    return object;
}

void ContentNode::Fail(std::string_view fault) const { throw Error("{}: {}", place, fault); }

ContentNode ContentNode::Child(const Json& value, std::string_view step) const {
    ContentNode child;
    // Shares ownership of the whole document but points at `value`, which must therefore lie
    // inside it.
    child.json = {json, &value};
    child.place = place + std::string(step);
    child.resolver = resolver;
    return child;
}

}  // namespace Engine
