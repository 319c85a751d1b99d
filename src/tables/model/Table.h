#pragma once

#include "tables/files/JsonValue.h"
#include "tables/model/Row.h"

namespace Tables {

/// A name and rows in file order. Each family of tables (Families.h) adds an index over them.
class Table {
public:
    virtual ~Table() = default;

    /// Takes the name and the rows of a table file's document. Raises for a fault, and then changes nothing.
    void Load(const JsonValue& jsonData) { Load(jsonData, rowClass.JsonColumns()); }
    void Load(const JsonValue& jsonData, std::span<const Column> columns);

    /// Builds a new index. When a row is refused it raises, and the index holds the rows before that one.
    virtual void Initialize() = 0;

    /// The stored list itself. The index sees changes at the next `Initialize`.
    RowList GetItems() const { return items; }
    void SetItems(RowList value) { items = std::move(value); }
    void AddItem(std::shared_ptr<Row> item);

    /// Raises when a script has taken the list away.
    std::vector<std::shared_ptr<Row>>& Rows() const;

    /// Raises unless it is a row of this table's class.
    const Row& Checked(const std::shared_ptr<Row>& row) const;

    const RowClass& rowClass;
    Text name;

protected:
    explicit Table(const RowClass& rowClass);

private:
    RowList items;
};

}  // namespace Tables
