/*
 * Holds a table's name and its shared list of rows, and checks that a row belongs to the table.
 */
#include "tables/model/Table.h"

#include "engine/base/Error.h"

namespace Tables {

using Engine::Error;

Table::Table(const RowClass& rowClass) : rowClass(rowClass), items(std::make_shared<RowList::element_type>()) {}

void Table::Load(const JsonValue& jsonData, std::span<const Column> columns) {
    const auto part = [&](std::string_view key) {
        std::optional<JsonValue> value = jsonData.Member(key);
        if (!value || value->IsNull()) throw Error("{}: \"{}\" is missing", rowClass.TableName(), key);
        return std::move(*value);
    };
    std::string title = ToString(part("name"));
    // The title is read first and kept aside, so that a fault in either part leaves the table as
    // it was. The new list replaces the old one, which earlier holders keep.
    items = std::make_shared<RowList::element_type>(part("items").ToRows(rowClass, columns));
    name = std::move(title);
}

void Table::AddItem(std::shared_ptr<Row> item) {
    if (item) Checked(item);
    Rows().push_back(std::move(item));
}

std::vector<std::shared_ptr<Row>>& Table::Rows() const { return Engine::Require(items, "the list of rows"); }

const Row& Table::Checked(const std::shared_ptr<Row>& row) const {
    // Comparing addresses is enough, because `Described` returns the same static object for a
    // given row class.
    if (!row || &row->Class() != &rowClass)
        throw Error("{} holds something that is no {}", rowClass.TableName(), rowClass.name);
    return *row;
}

}  // namespace Tables
