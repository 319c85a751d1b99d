#pragma once

#include "engine/base/Error.h"
#include "tables/model/Index.h"

// The four families of tables. Each is a typed face on `Index`, and takes its key columns as member pointers.
namespace Tables {

template <class Member>
struct KeyColumn;

template <class T, class Owner>
struct KeyColumn<T Owner::*> {
    using Item = Owner;
    using Argument = std::conditional_t<std::is_same_v<T, Text>, const std::string&, int>;
};

template <auto column>
using KeyArgument = typename KeyColumn<decltype(column)>::Argument;

template <auto keyColumn>
class IndexedTable : public Table {
public:
    using Item = typename KeyColumn<decltype(keyColumn)>::Item;

    IndexedTable(const IndexedTable&) = delete;
    IndexedTable& operator=(const IndexedTable&) = delete;

    void Initialize() override { index.Build(); }

protected:
    explicit IndexedTable(Repeats repeats, std::optional<Column> subKey = std::nullopt)
        : Table(Item::Described()), index(*this, repeats, keyColumn, subKey) {}

    static std::shared_ptr<Item> Typed(std::shared_ptr<Row> row) {
        return std::static_pointer_cast<Item>(std::move(row));
    }

    Index index;
};

template <auto keyColumn, Repeats repeats = Repeats::FirstWins>
class OneKeyTable : public IndexedTable<keyColumn> {
public:
    OneKeyTable() : IndexedTable<keyColumn>(repeats) {}

    auto GetItemByKey(KeyArgument<keyColumn> key) const { return this->Typed(this->index.Find(key)); }

    /// Repeats included.
    int GetTotalCount() const { return static_cast<int>(this->Rows().size()); }
};

template <auto keyColumn, auto subKeyColumn>
class TwoKeyTable : public IndexedTable<keyColumn> {
public:
    TwoKeyTable() : IndexedTable<keyColumn>(Repeats::Refused, subKeyColumn) {}

    auto GetItemByKey(int key, KeyArgument<subKeyColumn> subKey) const {
        return this->Typed(this->index.Find(key, subKey));
    }

    /// A new list; null for an absent key.
    RowList GetItemsByKey(int key) const {
        const RowList rows = this->index.Group(key);
        return rows ? std::make_shared<RowList::element_type>(*rows) : nullptr;
    }

    int GetTotalCount() const { return this->index.Count(); }
};

template <auto keyColumn>
class GroupedTable : public IndexedTable<keyColumn> {
public:
    GroupedTable() : IndexedTable<keyColumn>(Repeats::Gathered) {}

    /// The stored list itself; null for an absent key.
    RowList GetItemsByKey(int key) const { return this->index.Group(key); }

    int GetTotalCount() const { return this->index.Count(); }
};

/// Indexed by its key alone while `secondKey` is empty, and otherwise by both columns. The look-up of the index that
/// was not built raises.
template <auto keyColumn, auto subKeyColumn>
class LegacyTable : public IndexedTable<keyColumn> {
public:
    explicit LegacyTable(std::string secondKey = "")
        : IndexedTable<keyColumn>(Repeats::Refused),
          secondKey(std::move(secondKey)),
          dics2(*this, Repeats::Refused, keyColumn, subKeyColumn) {}

    void Initialize() override { (secondKey.empty() ? this->index : dics2).Build(); }

    auto GetItemByKey(int key) const { return this->Typed(this->index.Find(key)); }
    RowList GetItemsByKey(int key) const { return dics2.Group(key); }

private:
    std::string secondKey;
    Index dics2;
};

}  // namespace Tables
