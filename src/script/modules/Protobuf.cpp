/*
 * Gives Lua three functions that register protobuf descriptor sets, encode a table into bytes and
 * decode bytes into a table, all through reflection. Entry wraps each of them: it fetches the
 * Schema they share from a userdata upvalue and turns C++ exceptions into Lua errors. Encoding
 * walks down through ReadMessage, ReadField and ReadValue with the current Lua value on top of the
 * stack. Decoding mirrors it with PushMessage, PushRepeated and PushValue, which leave their
 * result on top. A message type must be registered before it can be encoded or decoded.
 */
#include "script/modules/Protobuf.h"

#include <climits>
#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <set>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <lua.hpp>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

// Faults are C++ exceptions until `Entry` turns them into Lua errors. Tables are only accessed raw, so that no
// metamethod can raise past a live object.

namespace Script {
namespace {

namespace pb = google::protobuf;
using Engine::Error;
using Field = pb::FieldDescriptor;

// Bounds both directions: Parse applies it to bytes and Descend to Lua tables.
constexpr int deepestNesting = 64;
// Must cover what one level keeps on the stack. Decoding a map holds five values: the message's
// table, the field name, the map's table, a key and a value.
constexpr int slotsPerLevel = 8;
// A double holds every whole number up to 2^53; 2^53 + 1 would be rounded.
constexpr std::int64_t largestExactInteger = std::int64_t{1} << 53;

/// The message types that one Lua state has registered.
class Schema {
public:
    // If one file fails, those built before it stay registered.
    void Register(std::string_view bytes) {
        pb::FileDescriptorSet set;
        if (!Parse(set, bytes)) throw Error("the bytes are not a descriptor set");

        // A file is built after those it imports, wherever they stand in the set.
        std::list<pb::FileDescriptorProto> waiting(set.file().begin(), set.file().end());
        // Each round builds one file whose imports are all in the pool. For a set of A, which
        // imports B, and then B, the first round takes B and the second A. When no file is ready,
        // because an import is missing or circular, the first one left is built anyway so that the
        // pool reports the fault.
        while (!waiting.empty()) {
            auto next = std::find_if(waiting.begin(), waiting.end(), [&](auto& file) { return HasImportsOf(file); });
            if (next == waiting.end()) next = waiting.begin();  // Building it names the missing import.
            Build(*next);
            waiting.erase(next);
        }
    }

    // The caller owns the message, but its type and prototype belong to this schema, so it must
    // not outlive the schema.
    std::unique_ptr<pb::Message> New(std::string_view name) {
        const pb::Descriptor* type = pool.FindMessageTypeByName(std::string(name));
        if (!type) throw Error("the message type \"{}\" is not registered", name);
        return std::unique_ptr<pb::Message>(factory.GetPrototype(type)->New());
    }

    // Also false when a required field is missing, since protobuf's parse checks that as well.
    static bool Parse(pb::Message& message, std::string_view bytes) {
        // The stream takes its size as an int.
        if (bytes.size() > INT_MAX) return false;
        const pb::LogSilencer quiet;
        pb::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
        input.SetRecursionLimit(deepestNesting);
        // ParseFromCodedStream also succeeds when it stops at an end-group tag, so the second test
        // is what refuses bytes that go on after the message.
        return message.ParseFromCodedStream(&input) && input.ConsumedEntireMessage();
    }

private:
    // Keeps only the first error, as later ones are often consequences of it.
    struct FirstFault : pb::DescriptorPool::ErrorCollector {
        void AddError(const std::string&, const std::string& element, const pb::Message*, ErrorLocation,
                      const std::string& message) override {
            if (text.empty()) text = element + ": " + message;
        }

        std::string text;
    };

    // True for a file without imports, which is where a set can start.
    bool HasImportsOf(const pb::FileDescriptorProto& file) const {
        return std::all_of(file.dependency().begin(), file.dependency().end(),
                           [&](const std::string& name) { return pool.FindFileByName(name) != nullptr; });
    }

    void Build(const pb::FileDescriptorProto& file) {
        std::string bytes = file.SerializeAsString();
        // The key is the whole serialized file, not its name. Another file under the same name is
        // therefore not skipped but left to the pool to judge.
        if (built.contains(bytes)) return;  // Several sets may carry the same import.
        FirstFault fault;
        if (!pool.BuildFileCollectingErrors(file, &fault))
            throw Error("cannot register {}: {}", file.name(), fault.text);
        // Only after the pool has taken the file, so that a refused one is tried, and reported,
        // again next time.
        built.insert(std::move(bytes));
    }

    std::set<std::string> built;
    // Declared before the factory, which is thus destroyed first: its prototypes refer to the
    // pool's descriptors.
    pb::DescriptorPool pool;
    pb::DynamicMessageFactory factory{&pool};
};

// The view points into Lua's own string, so it holds only while that string stays reachable.
// Callers check for a string first, because lua_tolstring turns a number into a string in place,
// which would confuse lua_next if it were a key.
std::string_view TextAt(lua_State* lua, int index) {
    std::size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    return {text, size};
}

// Depth counts from 0 at the outermost message, so 64 passes and 65 throws. This is also what
// stops a table that contains itself.
void Descend(lua_State* lua, int depth) {
    if (depth > deepestNesting || !lua_checkstack(lua, slotsPerLevel)) throw Error("the message is nested too deeply");
}

/// The Lua value on top of the stack, read as the value of one field.
class FieldValue {
public:
    FieldValue(lua_State* lua, const Field& field) : lua(lua), field(field) {}

    // Compares the exact type, without Lua's conversions: the text "1" is no number here.
    void Expect(int type) const {
        if (lua_type(lua, -1) != type) Refuse(lua_typename(lua, type));
    }

    // Takes a number or its decimal text, because a double cannot carry every 64-bit value:
    // "9007199254740993" arrives exactly as text. Text that does not parse falls through to the
    // refusal.
    template <class Integer>
    Integer AsInteger() const {
        using Limits = std::numeric_limits<Integer>;
        if (lua_type(lua, -1) == LUA_TSTRING) {
            if (const auto parsed = Engine::Text::TryParse<Integer>(TextAt(lua, -1))) return *parsed;
        } else if (lua_type(lua, -1) == LUA_TNUMBER) {
            // The upper bound is 2^digits, excluded, rather than max(). For int64 that is 2^63,
            // which a double holds exactly, while max() would round up to it and let 2^63 into the
            // cast.
            const double number = lua_tonumber(lua, -1), beyond = std::ldexp(1.0, Limits::digits);
            // NaN fails the first comparison and the infinities fail a range test, so the cast
            // only sees values that fit.
            if (number == std::trunc(number) && number >= static_cast<double>(Limits::min()) && number < beyond)
                return static_cast<Integer>(number);
        }
        Refuse("whole number in its range");
    }

    double AsReal() const {
        Expect(LUA_TNUMBER);
        return lua_tonumber(lua, -1);
    }

    bool AsBool() const {
        Expect(LUA_TBOOLEAN);
        return lua_toboolean(lua, -1);
    }

    std::string AsString() const {
        Expect(LUA_TSTRING);
        const std::string_view text = TextAt(lua, -1);
        // Bytes fields and proto2 strings may hold any bytes.
        if (field.type() == Field::TYPE_STRING && IsProto3() && !Engine::Text::IsValidUtf8(text)) Refuse("UTF-8 text");
        return std::string(text);
    }

    // Takes a value's name or its number. Proto3 enums are open, so a number without a name passes
    // there; in proto2 it must be one of the declared values.
    int AsEnum() const {
        const bool named = lua_type(lua, -1) == LUA_TSTRING;
        if (!named && IsProto3()) return AsInteger<int>();
        const pb::EnumDescriptor& type = *field.enum_type();
        const auto* value = named ? type.FindValueByName(AsString()) : type.FindValueByNumber(AsInteger<int>());
        if (!value) Refuse("value of " + type.full_name());
        return value->number();
    }

private:
    bool IsProto3() const { return field.file()->syntax() == pb::FileDescriptor::SYNTAX_PROTO3; }

    [[noreturn]] void Refuse(std::string_view wanted) const {
        throw Error("{} takes a {}, not this {}", field.full_name(), wanted, luaL_typename(lua, -1));
    }

    lua_State* lua;
    const Field& field;
};

void ReadMessage(lua_State* lua, pb::Message& message, int depth);

/// Sets the field to the value on top of the stack, or adds that value to a repeated field.
void ReadValue(lua_State* lua, pb::Message& message, const Field& field, int depth) {
    using R = pb::Reflection;
    const R& access = *message.GetReflection();
    const FieldValue value(lua, field);
    // Picks the setter or the adder at run time, so each case below serves both single and
    // repeated fields.
    const auto store = [&](auto set, auto add, auto read) {
        (access.*(field.is_repeated() ? add : set))(&message, &field, std::move(read));
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return store(&R::SetInt32, &R::AddInt32, value.AsInteger<std::int32_t>());
        case Field::CPPTYPE_INT64: return store(&R::SetInt64, &R::AddInt64, value.AsInteger<std::int64_t>());
        case Field::CPPTYPE_UINT32: return store(&R::SetUInt32, &R::AddUInt32, value.AsInteger<std::uint32_t>());
        case Field::CPPTYPE_UINT64: return store(&R::SetUInt64, &R::AddUInt64, value.AsInteger<std::uint64_t>());
        case Field::CPPTYPE_FLOAT: return store(&R::SetFloat, &R::AddFloat, static_cast<float>(value.AsReal()));
        case Field::CPPTYPE_DOUBLE: return store(&R::SetDouble, &R::AddDouble, value.AsReal());
        case Field::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool, value.AsBool());
        case Field::CPPTYPE_ENUM: return store(&R::SetEnumValue, &R::AddEnumValue, value.AsEnum());
        case Field::CPPTYPE_STRING: return store(&R::SetString, &R::AddString, value.AsString());
        case Field::CPPTYPE_MESSAGE:
            // Checked before the nested message is created. An empty table is still a message, and
            // marks the field as present.
            value.Expect(LUA_TTABLE);
            return ReadMessage(
                lua,
                *(field.is_repeated() ? access.AddMessage(&message, &field) : access.MutableMessage(&message, &field)),
                depth + 1);
    }
}

// On the wire a map is a repeated field of entries with a key and a value, so each Lua pair
// becomes one entry message. An entry is a level of its own, hence the added depth.
void ReadMap(lua_State* lua, pb::Message& message, const Field& field, int depth) {
    for (lua_pushnil(lua); lua_next(lua, -2);) {
        pb::Message& entry = *message.GetReflection()->AddMessage(&message, &field);
        // The value is on top, so it is read first. Popping it uncovers the key, which is read and
        // then left there, as lua_next needs it to find the next pair.
        ReadValue(lua, entry, *field.message_type()->map_value(), depth + 1);
        lua_pop(lua, 1);
        ReadValue(lua, entry, *field.message_type()->map_key(), depth + 1);
    }
}

void ReadField(lua_State* lua, pb::Message& message, const Field& field, int depth) {
    // Lua's traversal order is not defined, so letting the last field win would give varying
    // results. The synthetic oneof around a proto3 optional field does not count as a choice.
    if (const pb::OneofDescriptor* choice = field.real_containing_oneof();
        choice && message.GetReflection()->HasOneof(message, choice))
        throw Error("{} takes only one of its fields", choice->full_name());
    if (!field.is_repeated()) return ReadValue(lua, message, field, depth);

    FieldValue(lua, field).Expect(LUA_TTABLE);
    if (field.is_map()) return ReadMap(lua, message, field, depth);
    // Goes by the table's length. A nil within it is refused by the element's type check, and keys
    // outside 1 to that length are not read.
    for (int i = 1, count = static_cast<int>(lua_objlen(lua, -1)); i <= count; ++i) {
        lua_rawgeti(lua, -1, i);
        ReadValue(lua, message, field, depth);
        lua_pop(lua, 1);
    }
}

/// Fills the message from the table on top of the stack.
void ReadMessage(lua_State* lua, pb::Message& message, int depth) {
    Descend(lua, depth);
    const pb::Descriptor& type = *message.GetDescriptor();
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
        // Has to come before TextAt, which would change a numeric key in the middle of the
        // traversal.
        if (lua_type(lua, -2) != LUA_TSTRING) throw Error("the keys of a {} must be field names", type.full_name());
        const Field* field = type.FindFieldByName(std::string(TextAt(lua, -2)));
        if (!field) throw Error("{} has no field \"{}\"", type.full_name(), TextAt(lua, -2));
        ReadField(lua, message, *field, depth);
    }
}

void Push(lua_State* lua, bool value) { lua_pushboolean(lua, value); }
void Push(lua_State* lua, const std::string& value) { lua_pushlstring(lua, value.data(), value.size()); }

void Push(lua_State* lua, std::floating_point auto value) {
    // LuaJIT keeps its type tags in NaNs, so the payload of one from outside must not reach it.
    lua_pushnumber(lua, std::isnan(value) ? std::numeric_limits<double>::quiet_NaN() : value);
}

// Beyond 2^53 either way the number goes out as decimal text, which AsInteger reads back: 2^53 is
// pushed as a number, 2^53 + 1 as "9007199254740993". The std::cmp functions compare by value, so
// a large uint64 is not mistaken for a negative number.
void Push(lua_State* lua, std::integral auto value) {
    if (std::cmp_greater(value, largestExactInteger) || std::cmp_less(value, -largestExactInteger))
        return Push(lua, std::to_string(value));
    lua_pushnumber(lua, static_cast<double>(value));
}

// A number that the enum does not name is pushed as it is, so it is not lost.
void PushEnum(lua_State* lua, const Field& field, int number) {
    const pb::EnumValueDescriptor* value = field.enum_type()->FindValueByNumber(number);
    return value ? Push(lua, value->name()) : Push(lua, number);
}

void PushMessage(lua_State* lua, const pb::Message& message, int depth);

/// Pushes the field's value, or the one at `index` of a repeated field.
void PushValue(lua_State* lua, const pb::Message& message, const Field& field, int index, int depth) {
    using R = pb::Reflection;
    const R& access = *message.GetReflection();
    // The counterpart of the store in ReadValue; the index matters only for a repeated field.
    const auto load = [&](auto get, auto getAt) {
        return field.is_repeated() ? (access.*getAt)(message, &field, index) : (access.*get)(message, &field);
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return Push(lua, load(&R::GetInt32, &R::GetRepeatedInt32));
        case Field::CPPTYPE_INT64: return Push(lua, load(&R::GetInt64, &R::GetRepeatedInt64));
        case Field::CPPTYPE_UINT32: return Push(lua, load(&R::GetUInt32, &R::GetRepeatedUInt32));
        case Field::CPPTYPE_UINT64: return Push(lua, load(&R::GetUInt64, &R::GetRepeatedUInt64));
        case Field::CPPTYPE_FLOAT: return Push(lua, load(&R::GetFloat, &R::GetRepeatedFloat));
        case Field::CPPTYPE_DOUBLE: return Push(lua, load(&R::GetDouble, &R::GetRepeatedDouble));
        case Field::CPPTYPE_BOOL: return Push(lua, load(&R::GetBool, &R::GetRepeatedBool));
        case Field::CPPTYPE_ENUM: return PushEnum(lua, field, load(&R::GetEnumValue, &R::GetRepeatedEnumValue));
        case Field::CPPTYPE_STRING: return Push(lua, load(&R::GetString, &R::GetRepeatedString));
        case Field::CPPTYPE_MESSAGE:
            return PushMessage(lua,
                               field.is_repeated() ? access.GetRepeatedMessage(message, &field, index)
                                                   : access.GetMessage(message, &field),
                               depth + 1);
    }
}

// Leaves one table on the stack: for a map, its keys and values; otherwise a list from 1. An empty
// field gives an empty table, not nil.
void PushRepeated(lua_State* lua, const pb::Message& message, const Field& field, int depth) {
    const int count = message.GetReflection()->FieldSize(message, &field);
    lua_createtable(lua, field.is_map() ? 0 : count, 0);
    for (int i = 0; i < count; ++i) {
        if (field.is_map()) {
            // An entry's key and value are single fields, so the index passed for them is ignored.
            const pb::Message& entry = message.GetReflection()->GetRepeatedMessage(message, &field, i);
            PushValue(lua, entry, *field.message_type()->map_key(), 0, depth + 1);
            PushValue(lua, entry, *field.message_type()->map_value(), 0, depth + 1);
        } else {
            Push(lua, i + 1);
            PushValue(lua, message, field, i, depth);
        }
        lua_rawset(lua, -3);
    }
}

// Decides which fields a decoded table leaves out. Repeated fields and plain proto3 scalars have
// no presence and always appear, so an unset int32 gives 0. An unset field with a declared default
// appears with it, say 80 for [default = 80]. Within a oneof even that is left out, since only the
// chosen field may show.
bool IsAbsent(const pb::Message& message, const Field& field) {
    if (!field.has_presence() || message.GetReflection()->HasField(message, &field)) return false;
    return !field.has_default_value() || field.real_containing_oneof();
}

void PushMessage(lua_State* lua, const pb::Message& message, int depth) {
    Descend(lua, depth);
    const pb::Descriptor& type = *message.GetDescriptor();
    lua_createtable(lua, 0, type.field_count());
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        if (IsAbsent(message, field)) continue;
        Push(lua, field.name());
        if (field.is_repeated())
            PushRepeated(lua, message, field, depth);
        else
            PushValue(lua, message, field, 0, depth);
        lua_rawset(lua, -3);
    }
}

// A missing argument fails too, and is named "no value". A number is not taken as text.
void CheckArgument(lua_State* lua, int index, int type) {
    if (lua_type(lua, index) != type)
        throw Error("argument {} must be a {}, not {}", index, lua_typename(lua, type), luaL_typename(lua, index));
}

std::string_view TextArgument(lua_State* lua, int index) {
    CheckArgument(lua, index, LUA_TSTRING);
    return TextAt(lua, index);
}

int Register(lua_State* lua, Schema& schema) {
    schema.Register(TextArgument(lua, 1));
    return 0;
}

int Encode(lua_State* lua, Schema& schema) {
    const auto message = schema.New(TextArgument(lua, 1));
    CheckArgument(lua, 2, LUA_TTABLE);
    // Drops extra arguments, so that the table is on top, where ReadMessage expects it.
    lua_settop(lua, 2);
    ReadMessage(lua, *message, 0);
    // Required fields are checked here, where the missing ones can be named; the partial
    // serializer below does not check them again.
    if (!message->IsInitialized())
        throw Error("{} lacks {}", message->GetTypeName(), message->InitializationErrorString());
    std::string bytes;
    if (!message->SerializePartialToString(&bytes)) throw Error("the message is too large");
    Push(lua, bytes);
    return 1;
}

// An unregistered type or a wrong argument raises, but bytes that do not parse give nil and a
// message, so a script can handle bad data without pcall.
int Decode(lua_State* lua, Schema& schema) {
    const auto message = schema.New(TextArgument(lua, 1));
    if (Schema::Parse(*message, TextArgument(lua, 2))) {
        PushMessage(lua, *message, 0);
        return 1;
    }
    lua_pushnil(lua);
    Push(lua, "the bytes are not a " + message->GetTypeName());
    return 2;
}

/// The functions' upvalue is a userdata that holds this pointer; it is null once the state has begun to close.
Schema*& SchemaAt(lua_State* lua, int index) { return *static_cast<Schema**>(lua_touserdata(lua, index)); }

// Clears the pointer as it deletes, so a function that another finaliser calls later finds null,
// which Entry reports, and not a freed schema.
int Collect(lua_State* lua) {
    delete std::exchange(SchemaAt(lua, 1), nullptr);
    return 0;
}

// Makes a plain lua_CFunction out of each operation. By the time the catch block runs, the
// operation's C++ objects have been destroyed.
template <int (*operation)(lua_State*, Schema&)>
int Entry(lua_State* lua) {
    try {
        return operation(lua, Engine::Require(SchemaAt(lua, lua_upvalueindex(1)), "the schema"));
    } catch (const std::exception& error) {
        // Empties the stack, which a deep message may have filled, leaving just the position and
        // the text to be joined.
        lua_settop(lua, 0);
        luaL_where(lua, 1);
        lua_pushstring(lua, error.what());
    }
    lua_concat(lua, 2);
    // Stands outside the catch block, because lua_error does not return and the caught exception
    // must be gone before it leaves.
    return lua_error(lua);
}

// The steps that may raise a Lua memory error come first, while the pointer is null and there is
// nothing to leak. The schema is created once its finaliser is in place.
void PushNewSchema(lua_State* lua) {
    new (lua_newuserdata(lua, sizeof(Schema*))) Schema*(nullptr);
    lua_createtable(lua, 0, 1);
    lua_pushcfunction(lua, Collect);
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    SchemaAt(lua, -1) = new Schema;
}

}  // namespace
}  // namespace Script

int luaopen_protobuf_c(lua_State* lua) {
    using namespace Script;
    static constexpr luaL_Reg functions[] = {
        {"register", Entry<Register>}, {"encode", Entry<Encode>}, {"decode", Entry<Decode>}, {}};

    lua_newtable(lua);
    PushNewSchema(lua);
    // Takes the userdata off the stack and makes it the one upvalue of all three functions, so
    // what register adds is seen by encode and decode. It lives as long as any of them.
    luaL_setfuncs(lua, functions, 1);

    // This is the table behind package.loaded, so require of "protobuf.c" finds the module under
    // that name however it was opened.
    luaL_findtable(lua, LUA_REGISTRYINDEX, "_LOADED", 1);
    lua_pushvalue(lua, -2);
    lua_setfield(lua, -2, "protobuf.c");
    // Removes the loaded table, leaving the module's table on top as the result.
    lua_pop(lua, 1);
    return 1;
}
