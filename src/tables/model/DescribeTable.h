/*
 * Describes one table class and its row class to the scripts, either as opaque types or with
 * columns, look-ups and a `New` for each. Names come from the `RowClass`, so the binding follows
 * the row's list of columns.
 */
#pragma once

#include "engine/types/Describer.h"
#include "tables/model/Families.h"

namespace Tables {

/// Scripts can hold such a table and its rows, but call nothing on them.
template <class T>
void DescribeOpaqueTable(Engine::Types& types) {
    const RowClass& rowClass = T::Item::Described();
    types.Class<typename T::Item, Row>(rowClass.name).Unlisted();
    types.Class<T, Table>(rowClass.TableName()).Unlisted();
}

template <class T>
void DescribeTable(Engine::Types& types) {
    using Item = typename T::Item;
    const RowClass& rowClass = Item::Described();

    auto row = types.Class<Item, Row>(rowClass.name).template Static<&CreateRow<Item>>("New");
    const Column* column = rowClass.columns.data();
    // The names are taken by counting along, which holds because `TESSARY_ROW` makes `columns` and
    // `ForEachColumn` from the same list, in the same order.
    Item::ForEachColumn([&]<auto member>() { row.template Field<member>((column++)->name); });

    auto table = types.Class<T, Table>(rowClass.TableName());
    table
        .template Static<[](const JsonValue* jsonData) {
            std::shared_ptr<Table> made = std::make_shared<T>();
            // Loading builds no index: a look-up by key raises until `Initialize` has run.
            if (jsonData) made->Load(*jsonData);
            return made;
        }>("New", nullptr)
        .template Method<&T::GetTotalCount>("GetTotalCount");
    // Not every family has both look-ups: `OneKeyTable` lacks the second, `GroupedTable` the
    // first.
    if constexpr (requires { &T::GetItemByKey; }) table.template Method<&T::GetItemByKey>("GetItemByKey");
    if constexpr (requires { &T::GetItemsByKey; }) table.template Method<&T::GetItemsByKey>("GetItemsByKey");

    // Described on the base class, these are compiled once for all tables.
    Engine::Describer<Table>(Engine::TypeOf<T>())
        .Field<&Table::name>("name")
        .template Property<&Table::GetItems>("Items")
        .template Method<&Table::GetItems>("GetItems")
        .template Method<&Table::Initialize>("Initialize")
        .template Method<&Table::AddItem>("AddItem");
}

}  // namespace Tables
