#pragma once

#include "tables/model/Table.h"

namespace Tables {

using Key = std::variant<int, std::string>;

/// What happens to a row whose key an earlier row has.
enum class Repeats { FirstWins, Refused, Gathered };

/// The rows of a table by one key column, or by two. Every look-up raises before the first `Build`.
class Index {
public:
    Index(const Table& table, Repeats repeats, Column key, std::optional<Column> subKey = std::nullopt);
    ~Index();

    /// Raises for a refused repeat, and for a text key that is absent.
    void Build();

    /// Null when there is none.
    std::shared_ptr<Row> Find(const Key& key) const;
    std::shared_ptr<Row> Find(const Key& key, const Key& subKey) const;

    /// The stored list of a key's rows, in file order; null when there are none. Only with two keys or `Gathered`.
    RowList Group(const Key& key) const;

    /// How many rows the last `Build` took.
    int Count() const { return count; }

private:
    struct Maps;

    const Maps& Built() const;
    Key KeyOf(const Row& row, const Column& column) const;
    void Insert(const std::shared_ptr<Row>& row);

    const Table& table;
    Repeats repeats;
    Column keyColumn;
    std::optional<Column> subKeyColumn;
    std::unique_ptr<Maps> dics;
    int count = 0;
};

}  // namespace Tables
