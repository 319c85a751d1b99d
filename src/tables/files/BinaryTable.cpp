/*
 * Converts tables to and from the .NET binary serialization format, and packs JSON sources for
 * shipping. Reading first parses the bytes into a graph of objects, then follows references from
 * the root table to its list, the list's array and the rows. Writing emits the same shape in one
 * pass with object ids fixed in advance. Both sides take their columns from the RowClass, so a
 * column added to a row type is carried without changes here. PackTable loads and indexes a source
 * before choosing between the two forms.
 */
#include "tables/files/BinaryTable.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/types/Type.h"
#include "tables/files/Nrbf.h"

namespace Tables {
namespace {

using Engine::Error;
using Nrbf::MemberKind;
using Nrbf::Object;
using Nrbf::Primitive;
using Nrbf::Record;

/// Many rows may refer to one long text, and each gets its own copy; this bounds them all.
constexpr std::size_t mostTextBytes = std::size_t{256} << 20;
constexpr std::size_t longestName = 1024;

/// "name", "_name" and "<name>k__BackingField" all stand for "name".
std::string_view PlainName(std::string_view member) {
    // For "<size>k__BackingField", 21 characters, the suffix takes 16 and the bracket 1, which
    // leaves "size". A name that passes both tests has at least 17 characters, so the length
    // cannot wrap below zero.
    constexpr std::string_view backing = ">k__BackingField";
    if (member.starts_with('<') && member.ends_with(backing))
        return member.substr(1, member.size() - backing.size() - 1);
    return member.substr(member.starts_with('_'));
}

std::string_view WithoutNamespace(std::string_view className) {
    // With no separator, find_last_of returns npos and adding 1 wraps to 0, which keeps the whole
    // name.
    return className.size() > longestName ? "" : className.substr(className.find_last_of(".+") + 1);
}

template <class Base>
std::shared_ptr<Base> CreateNamed(std::string_view className) {
    const Engine::Type* type = Engine::Type::Find(WithoutNamespace(className));
    return type ? Engine::CreateShared<Base>(*type) : nullptr;
}

// The array follows the order of the alternatives in Column::member: Integer, Real, Text. Text
// gives None because it is stored as a string object, not as a primitive; reordering the variant
// would break this silently.
Primitive PrimitiveOf(const Column& column) {
    constexpr Primitive byType[] = {Primitive::Int32, Primitive::Single, Primitive::None};
    return byType[column.member.index()];
}

/// The primitive members of the classes that a table is made of: its rows, its list and its dictionaries.
Primitive KnownType(std::string_view className, std::string_view member) {
    member = PlainName(member);
    // A row class answers for its own columns only; the names of list and dictionary members below
    // are tried just for other classes.
    if (const std::shared_ptr<Row> row = CreateNamed<Row>(className)) {
        const Column* column = row->Class().Find(member);
        return column ? PrimitiveOf(*column) : Primitive::None;
    }
    const bool integerKey =
        className.starts_with("System.Collections.Generic.KeyValuePair`2[[System.Int32") && member == "key";
    const bool count = member == "totalCount" || member == "size" || member == "version" || member == "Version" ||
                       member == "HashSize";
    return integerKey || count ? Primitive::Int32 : Primitive::None;
}

// Builds one table from one graph. The graph must outlive the reading, since rows are looked up by
// the address of their objects and texts are viewed inside it.
class TableReader {
public:
    explicit TableReader(std::string_view bytes)
        : graph(Nrbf::Graph::Read(
              bytes, [](std::string_view name, std::string_view member) { return KnownType(name, member); })) {}

    std::shared_ptr<Table> Read() {
        const Object& root = graph.Follow(graph.root, Object::Kind::Class);
        const std::shared_ptr<Table> table = CreateNamed<Table>(root.layout->className);
        if (!table) throw Error("the root is no table");
        Fill(table->name, Member(root, "name"));

        const Object& list = graph.Follow(Member(root, "items"), Object::Kind::Class);
        const Object& elements = graph.Follow(Member(list, "items"), Object::Kind::Array);
        Integer size = 0;
        Fill(size, Member(list, "size"));
        // The list's own size sets the number of rows, because the backing array of a .NET list
        // may have unused slots at its end.
        if (size < 0) throw Error("the list has a negative size");

        std::unordered_map<const Object*, std::shared_ptr<Row>> rows;
        for (int i = 0; i < size; ++i) {
            const Object& source = graph.Follow(Engine::At(elements.values, i), Object::Kind::Class);
            // An object referenced twice becomes one shared Row: references to A, B and A add
            // three items but create two rows.
            std::shared_ptr<Row>& row = rows[&source];
            if (!row) row = ReadRow(source, table->rowClass);
            table->AddItem(row);
        }
        return table;
    }

private:
    // A missing member comes back as Null, so an absent text is left as it was while an absent
    // number raises in Fill.
    static Nrbf::Value Member(const Object& object, std::string_view name) {
        for (std::size_t i = 0; i < object.values.size(); ++i)
            if (PlainName(object.layout->memberNames[i]) == name) return object.values[i];
        return Nrbf::Null{};
    }

    // Members are matched by name, not position: one without a column is skipped, and a column
    // without a member keeps the value from create.
    std::shared_ptr<Row> ReadRow(const Object& source, const RowClass& rowClass) {
        if (WithoutNamespace(source.layout->className) != rowClass.name) throw Error("a row is no {}", rowClass.name);
        std::shared_ptr<Row> row = rowClass.create();
        for (std::size_t i = 0; i < source.values.size(); ++i)
            if (const Column* column = rowClass.Find(PlainName(source.layout->memberNames[i])))
                std::visit([&](auto member) { Fill(*row.*member, source.values[i]); }, column->member);
        return row;
    }

    template <class Number>
    static void Fill(Number& cell, const Nrbf::Value& value) {
        // The stored type must be exactly the column's; an Int32 is not converted for a Real
        // column.
        cell = Engine::Require(std::get_if<Number>(&value), "a number");
    }

    void Fill(Text& cell, const Nrbf::Value& value) {
        if (std::holds_alternative<Nrbf::Null>(value)) return;
        const std::string_view text = graph.Follow(value, Object::Kind::Text).text;
        // Counted per use and before the copy: a text of 1 MiB shared by 257 rows passes the limit
        // of 256 MiB though the file holds it once.
        textBytes += text.size();
        if (textBytes > mostTextBytes) throw Error("the table's texts are too large");
        cell = Engine::Text::ToValidUtf8(text);
    }

    const Nrbf::Graph graph;
    std::size_t textBytes = 0;
};

// Serves one Write only, since the buffer is moved out at the end.
class TableWriter {
public:
    std::string Write(const Table& table) {
        const RowClass& rowClass = table.rowClass;
        const auto count = static_cast<std::int32_t>(table.Rows().size());
        const std::string listClass =
            fmt::format("System.Collections.Generic.List`1[[{}, {}]]", rowClass.name, library);
        // Rows take the ids from 5 on, and strings the ids after them: with 3 rows, rows are 5 to
        // 7 and the first string is 8. This must come before the table's name is written, which
        // uses the first string id.
        nextId = firstRowId + count;

        Put(Record::Header, tableId, -1, 1, 0);
        Put(Record::Library, libraryId, library);
        Put(Record::ClassWithMembersAndTypes, tableId, rowClass.TableName(), 3, "name", "dics", "items");
        Put(MemberKind::String, MemberKind::Object, MemberKind::SystemClass, listClass, libraryId);
        // The values follow the member order above: name, then a null for dics, then a reference
        // to the list record that comes next.
        Put(table.name, Record::Null, Record::Reference, listId);

        Put(Record::SystemClassWithMembersAndTypes, listId, listClass, 3, "_items", "_size", "_version");
        Put(MemberKind::Class, MemberKind::Primitive, MemberKind::Primitive);
        Put(fmt::format("{}[]", rowClass.name), libraryId, Primitive::Int32, Primitive::Int32);
        Put(Record::Reference, arrayId, count, count);

        Put(Record::Array, arrayId, std::uint8_t{0}, 1, count, MemberKind::Class, rowClass.name, libraryId);
        // The array refers ahead to rows written after it, so these ids must match the ones given
        // in the next loop.
        for (std::int32_t i = 0; i < count; ++i) Put(Record::Reference, firstRowId + i);
        for (std::int32_t i = 0; i < count; ++i) {
            // The first row carries the class layout and later rows point back to it by id; an
            // empty table writes neither.
            i == 0 ? PutLayout(rowClass) : Put(Record::ClassWithId, firstRowId + i, firstRowId);
            const Row& row = table.Checked(table.Rows()[i]);
            for (const Column& column : rowClass.columns)
                std::visit([&](auto member) { Put(row.*member); }, column.member);
        }
        Put(Record::End);
        return std::move(bytes);
    }

private:
    static constexpr std::string_view library = "Tessary";
    static constexpr std::int32_t tableId = 1, libraryId = 2, listId = 3, arrayId = 4, firstRowId = 5;

    void PutLayout(const RowClass& rowClass) {
        Put(Record::ClassWithMembersAndTypes, firstRowId, rowClass.name,
            static_cast<std::int32_t>(rowClass.columns.size()));
        for (const Column& column : rowClass.columns) Put(column.name);
        // Kinds come first for every column, then a type for the primitive ones only. LinkTable
        // gives Primitive, String, String and then a single Int32.
        for (const Column& column : rowClass.columns)
            Put(PrimitiveOf(column) == Primitive::None ? MemberKind::String : MemberKind::Primitive);
        for (const Column& column : rowClass.columns)
            if (PrimitiveOf(column) != Primitive::None) Put(PrimitiveOf(column));
        Put(libraryId);
    }

    template <class... Values>
    void Put(const Values&... values) {
        (PutOne(values), ...);
    }

    template <class T>
    void PutOne(const T& value) {
        if constexpr (std::is_same_v<T, Text>) {
            value ? Put(Record::String, nextId++, *value) : Put(Record::Null);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            const std::string_view text = value;
            std::size_t length = text.size();
            // The length goes out seven bits at a time, lowest first, with the high bit set while
            // more follow: 300 becomes 0xAC 0x02.
            for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
            (bytes += static_cast<char>(length)) += text;
        } else {
            // The argument's type sets the width in the file, so a plain literal 1 takes four
            // bytes; a one-byte field needs a one-byte type, as with the array kind above.
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
    }

    std::string bytes;
    std::int32_t nextId = 0;
};

}  // namespace

std::shared_ptr<Table> ReadBinaryTable(std::string_view bytes) { return TableReader(bytes).Read(); }

std::string WriteBinaryTable(const Table& table) { return TableWriter().Write(table); }

std::string PackTable(std::string_view tableName, const std::string& source) {
    const std::shared_ptr<Table> table = CreateNamed<Table>(tableName);
    if (!table) throw Error("there is no table {}", tableName);
    const std::optional<JsonValue> document = JsonValue::Parse(source);
    if (!document) throw Error("{}: not JSON", tableName);

    // Both steps run even when the source is returned unchanged, because they are what raises for
    // a value that does not fit or a table that cannot be indexed.
    table->Load(*document, table->rowClass.columns);
    table->Initialize();
    return table->rowClass.filled == Filled::BinaryOnly ? WriteBinaryTable(*table) : source;
}

}  // namespace Tables
