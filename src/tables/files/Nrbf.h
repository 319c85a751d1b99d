#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/FunctionRef.h"

/// The published object-graph format MS-NRBF, as plain data: nothing that a stream names is ever made or run.
namespace Tables::Nrbf {

enum class Record : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    String,
    Array,
    Primitive,
    Reference,
    Null,
    End,
    Library,
    Nulls256,
    Nulls,
    PrimitiveArray,
    ObjectArray,
    StringArray,
};

enum class MemberKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

/// `None` stands for a value that is a record of its own.
enum class Primitive : std::uint8_t {
    None,
    Boolean,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

/// A run of nulls stays one value, however long it claims to be.
struct Null {};
struct Reference {
    std::int32_t id;
};
struct OtherPrimitive {};

using Value = std::variant<Null, Reference, std::int32_t, float, OtherPrimitive>;

struct Layout {
    std::string_view className;
    std::vector<std::string_view> memberNames;
    std::vector<Primitive> memberTypes;
};

struct Object {
    enum class Kind { Class, Text, Array };

    Kind kind;
    const Layout* layout = nullptr;
    std::string_view text;
    std::vector<Value> values;  ///< Members or elements.
};

/// Time and memory are proportional to the stream's size. Its texts point into the stream.
struct Graph {
    /// A class record may leave out its members' types; the reader then has to know which of them are primitives.
    using KnownTypes = Engine::FunctionRef<Primitive(std::string_view className, std::string_view member)>;

    /// Raises for a malformed stream.
    static Graph Read(std::string_view stream, KnownTypes knownTypes);

    /// Raises unless the value refers to an object of that kind.
    const Object& Follow(const Value& value, Object::Kind kind) const;

    Value root;
    std::unordered_map<std::int32_t, Object> objects;
    std::deque<Layout> layouts;
};

}  // namespace Tables::Nrbf
