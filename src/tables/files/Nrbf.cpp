/*
 * Parses a binary object stream in one forward pass into a `Graph` of plain data, where objects
 * refer to each other by id. `Graph::Read` runs a `Reader`, whose methods share one cursor,
 * `rest`, so they must consume the fields in exactly the order in which the stream holds them.
 * Objects nest by mutual recursion: `ReadObject` fills an object through `ReadMembers` or
 * `ReadElements`, and these come back to it through `ReadValue`. A malformed field raises through
 * `Expect`. Callers then start at `root` and walk with `Follow`.
 */
#include "tables/files/Nrbf.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace Tables::Nrbf {
namespace {

// `Take` copies bytes straight into a value, and the format stores its numbers little-endian.
static_assert(std::endian::native == std::endian::little);

// Bounds the recursion, and with it the stack that a stream can use up: the 65th nested object
// raises.
constexpr int deepest = 64;
constexpr int highestRank = 32;

void Expect(bool holds, std::string_view fault) {
    if (!holds) throw Engine::Error("a malformed object graph: {}", fault);
}

class Reader {
public:
    Reader(std::string_view stream, Graph& graph, Graph::KnownTypes knownTypes)
        : rest(stream), graph(graph), knownTypes(knownTypes) {}

    void ReadStream() {
        Expect(Take<Record>() == Record::Header, "no header");
        graph.root = Reference{Int()};
        Int();
        Expect(Int() == 1 && Int() == 0, "an unknown version");
        for (Record record; (record = NextRecord()) != Record::End;) ReadObject(record);
    }

private:
    std::string_view Bytes(std::size_t count) {
        Expect(count <= rest.size(), "it ends early");
        const std::string_view bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take() {
        T value;
        const std::string_view bytes = Bytes(sizeof value);
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    std::int32_t Int() { return Take<std::int32_t>(); }

    std::int64_t Count() {
        const std::int32_t count = Int();
        Expect(count >= 0, "a negative count");
        return count;
    }

    // The length comes in groups of seven bits, lowest first, and a set top bit means that another
    // byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 300. The shift may reach 28, so five
    // bytes are the limit.
    std::string_view String() {
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Expect(shift <= 28, "an endless length");
            const auto byte = Take<std::uint8_t>();
            length |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return Bytes(length);
        }
    }

    /// A library record may stand before any other.
    Record NextRecord() {
        for (;;) {
            const auto record = Take<Record>();
            if (record != Record::Library) return record;
            Int();
            String();
        }
    }

    // Only 32-bit integers and floats keep their value. The others are stepped over by their exact
    // width, since one byte too few or too many would shift all that follows.
    Value ReadPrimitive(Primitive type) {
        using enum Primitive;
        switch (type) {
            case Int32: return Int();
            case Single: return Take<float>();
            case Boolean:
            case Byte:
            case SByte: Bytes(1); break;
            case Int16:
            case UInt16: Bytes(2); break;
            case UInt32: Bytes(4); break;
            case Double:
            case Int64:
            case UInt64:
            case TimeSpan:
            case DateTime: Bytes(8); break;
            // The leading ones of the first UTF-8 byte tell the length: 0xE2 has three, so two
            // more bytes follow; 0x41 has none, and `max` turns the -1 into 0.
            case Char: Bytes(std::max(std::countl_one(Take<std::uint8_t>()) - 1, 0)); break;
            case Decimal: String(); break;
            default: Expect(false, "an unknown primitive");
        }
        return OtherPrimitive{};
    }

    /// Reads what follows the kind of a member or element, and answers how its values are written.
    Primitive ReadTypeDetail(MemberKind kind) {
        Expect(kind <= MemberKind::PrimitiveArray, "an unknown kind of member");
        if (kind == MemberKind::Primitive) return Take<Primitive>();
        if (kind == MemberKind::PrimitiveArray) Bytes(1);
        if (kind == MemberKind::SystemClass || kind == MemberKind::Class) String();
        if (kind == MemberKind::Class) Int();
        return Primitive::None;
    }

    const Layout& ReadLayout(Record record) {
        // Objects keep a pointer to their layout. A deque leaves its elements in place as it
        // grows, where a vector would move them.
        Layout& layout = graph.layouts.emplace_back();
        layout.className = String();
        for (std::int64_t count = Count(); count > 0; --count) layout.memberNames.push_back(String());

        if (record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes) {
            // The kinds stand together, one byte per member, and their details follow in the same
            // order. So all kinds are taken before the first `ReadTypeDetail`.
            for (const char kind : Bytes(layout.memberNames.size()))
                layout.memberTypes.push_back(ReadTypeDetail(static_cast<MemberKind>(kind)));
        } else {
            for (const std::string_view member : layout.memberNames)
                layout.memberTypes.push_back(knownTypes(layout.className, member));
        }
        if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes) Int();
        return layout;
    }

    Value ReadValue(Record record) {
        if (record == Record::Null) return Null{};
        if (record == Record::Reference) return Reference{Int()};
        return record == Record::Primitive ? ReadPrimitive(Take<Primitive>()) : ReadObject(record);
    }

    void ReadMembers(Object& object, const Layout& layout) {
        // Kind and layout are set before the values are read, so that a nested `ClassWithId` can
        // already borrow the layout of the object around it.
        object.kind = Object::Kind::Class;
        object.layout = &layout;
        for (const Primitive type : layout.memberTypes)
            object.values.push_back(type == Primitive::None ? ReadValue(NextRecord()) : ReadPrimitive(type));
    }

    void ReadElements(Object& array, std::int64_t count, Primitive type) {
        while (count > 0) {
            const Record record = type == Primitive::None ? NextRecord() : Record::Primitive;
            if (record == Record::Nulls || record == Record::Nulls256) {
                const std::int64_t run = record == Record::Nulls ? Count() : Take<std::uint8_t>();
                Expect(run > 0 && run <= count, "a run of nulls that does not fit");
                // The whole run becomes one entry: a text, three nulls in a run and a text give
                // three values for five elements. A position in `values` is therefore not always
                // the element's index.
                array.values.emplace_back(Null{});
                count -= run;
            } else {
                array.values.push_back(type == Primitive::None ? ReadValue(record) : ReadPrimitive(type));
                --count;
            }
        }
    }

    void ReadGeneralArray(Object& array) {
        constexpr std::uint8_t firstWithLowerBounds = 3, lastShape = 5;
        const auto shape = Take<std::uint8_t>();
        const std::int64_t rank = Count();
        Expect(shape <= lastShape && rank >= 1 && rank <= highestRank, "an unknown shape of array");

        std::int64_t count = 1;
        // Both factors are at most INT32_MAX, so the product fits 64 bits before it is checked.
        // Lengths of 2, 3 and 4 give one flat list of 24 elements.
        for (std::int64_t i = 0; i < rank; ++i) Expect((count *= Count()) <= INT32_MAX, "an array that is too large");
        if (shape >= firstWithLowerBounds) Bytes(static_cast<std::size_t>(rank) * sizeof(std::int32_t));
        ReadElements(array, count, ReadTypeDetail(Take<MemberKind>()));
    }

    Reference ReadObject(Record record) {
        const Engine::ScopeExit leave([this] { --depth; });
        Expect(++depth <= deepest, "nested too deeply");

        const std::int32_t id = Int();
        // The entry exists before its contents are read. Nested objects add entries meanwhile, but
        // a rehash leaves references to elements valid. It counts as an array until its kind is
        // set, so a `ClassWithId` that names itself raises.
        const auto [entry, isNew] = graph.objects.try_emplace(id, Object{Object::Kind::Array});
        Expect(isNew, "two objects with one id");
        Object& object = entry->second;

        switch (record) {
            case Record::ClassWithId:
                ReadMembers(object, *graph.Follow(Reference{Int()}, Object::Kind::Class).layout);
                break;
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: ReadMembers(object, ReadLayout(record)); break;
            case Record::String: object = {Object::Kind::Text, nullptr, String()}; break;
            case Record::Array: ReadGeneralArray(object); break;
            case Record::ObjectArray:
            case Record::StringArray: ReadElements(object, Count(), Primitive::None); break;
            case Record::PrimitiveArray: {
                // A statement of its own: the count stands before the type, and the order in which
                // arguments are evaluated is unspecified.
                const std::int64_t count = Count();
                ReadElements(object, count, Take<Primitive>());
                break;
            }
            default: Expect(false, "a record out of place");
        }
        return {id};
    }

    std::string_view rest;
    Graph& graph;
    Graph::KnownTypes knownTypes;
    int depth = 0;
};

}  // namespace

Graph Graph::Read(std::string_view stream, KnownTypes knownTypes) {
    Graph graph;
    Reader(stream, graph, knownTypes).ReadStream();
    // Checked only at the end, because a reference may stand before its object.
    for (const auto& [id, object] : graph.objects)
        for (const Value& value : object.values)
            if (const auto* reference = std::get_if<Reference>(&value))
                Expect(graph.objects.contains(reference->id), "a reference to nothing");
    return graph;
}

const Object& Graph::Follow(const Value& value, Object::Kind kind) const {
    const auto* reference = std::get_if<Reference>(&value);
    const auto found = reference ? objects.find(reference->id) : objects.end();
    Expect(found != objects.end() && found->second.kind == kind, "an object is absent or of the wrong kind");
    return found->second;
}

}  // namespace Tables::Nrbf
