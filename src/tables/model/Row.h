#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Tables {

// The three types of column. An absent text is not the empty one: scripts see nil.
using Integer = int;
using Real = float;
using Text = std::optional<std::string>;

struct RowClass;

/// One row of a table. `TESSARY_ROW` defines the classes.
struct Row {
    virtual ~Row() = default;
    virtual const RowClass& Class() const = 0;
};

/// Shared with the scripts, which may change it; so it may hold null, or rows of another class.
using RowList = std::shared_ptr<std::vector<std::shared_ptr<Row>>>;

struct Column {
    /// A closing underscore is dropped from the name: it keeps a member from being a C++ keyword.
    template <class T, class Item>
    constexpr Column(T Item::* member, std::string_view name = {})
        : name(name.substr(0, name.size() - name.ends_with('_'))), member(static_cast<T Row::*>(member)) {}

    std::string_view name;
    std::variant<Integer Row::*, Real Row::*, Text Row::*> member;
};

/// Which forms of a table file fill the columns.
enum class Filled { AnyForm, BinaryOnly };

struct RowClass {
    /// "FoodTable" for "FoodTableItem".
    std::string_view TableName() const { return name.substr(0, name.size() - std::string_view("Item").size()); }

    std::span<const Column> JsonColumns() const { return filled == Filled::AnyForm ? columns : columns.first(0); }

    const Column* Find(std::string_view columnName) const {
        for (const Column& column : columns)
            if (column.name == columnName) return &column;
        return nullptr;
    }

    std::string_view name;
    Filled filled;
    std::span<const Column> columns;
    std::shared_ptr<Row> (*create)();
};

}  // namespace Tables

/// Defines a row class from its one list of columns, `(type, name) (type, name) ...`: a member for each, and the
/// `RowClass` and `ForEachColumn` through which the file readers and the scripts reach them.
#define TESSARY_ROW(Name, filled, columns)                                                     \
    struct Name : Tables::Row {                                                                \
        using Self = Name;                                                                     \
        TESSARY_EACH(TESSARY_MEMBER_A columns)                                                 \
        static void ForEachColumn(auto visit) { TESSARY_EACH(TESSARY_VISIT_A columns) }        \
        const Tables::RowClass& Class() const override { return Described(); }                 \
        static const Tables::RowClass& Described() {                                           \
            static constexpr Tables::Column list[] = {TESSARY_EACH(TESSARY_COLUMN_A columns)}; \
            static constexpr Tables::RowClass described{#Name, Tables::Filled::filled, list,   \
                                                        &Tables::CreateRow<Name>};             \
            return described;                                                                  \
        }                                                                                      \
    };

namespace Tables {

template <class Item>
std::shared_ptr<Row> CreateRow() {
    return std::make_shared<Item>();
}

}  // namespace Tables

// clang-format off
// Two macros take the columns in turn, because a macro cannot expand itself; the one left over is pasted away.
#define TESSARY_EACH(...) TESSARY_END(__VA_ARGS__)
#define TESSARY_END(...) __VA_ARGS__##_END

#define TESSARY_MEMBER_A(Type, name) Tables::Type name{}; TESSARY_MEMBER_B
#define TESSARY_MEMBER_B(Type, name) Tables::Type name{}; TESSARY_MEMBER_A
#define TESSARY_MEMBER_A_END
#define TESSARY_MEMBER_B_END

#define TESSARY_COLUMN_A(Type, name) {&Self::name, #name}, TESSARY_COLUMN_B
#define TESSARY_COLUMN_B(Type, name) {&Self::name, #name}, TESSARY_COLUMN_A
#define TESSARY_COLUMN_A_END
#define TESSARY_COLUMN_B_END

#define TESSARY_VISIT_A(Type, name) visit.template operator()<&Self::name>(); TESSARY_VISIT_B
#define TESSARY_VISIT_B(Type, name) visit.template operator()<&Self::name>(); TESSARY_VISIT_A
#define TESSARY_VISIT_A_END
#define TESSARY_VISIT_B_END
// clang-format on
