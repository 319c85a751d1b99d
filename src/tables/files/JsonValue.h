#pragma once

#include "tables/model/Row.h"

namespace Tables {

/// A value of a parsed table file. It keeps its document alive.
class JsonValue {
public:
    /// None when the text is not JSON. A byte-order mark is skipped.
    static std::optional<JsonValue> Parse(const std::string& text);

    bool IsNull() const;

    /// None when it is no object, or lacks the key.
    std::optional<JsonValue> Member(std::string_view key) const;

    // These raise when it is no array.
    int Count() const;
    JsonValue Element(long long index) const;
    std::vector<std::shared_ptr<Row>> ToRows(const RowClass& rowClass, std::span<const Column> columns) const;

    /// A new row with those columns filled by name. A missing one costs a log line; one that does not fit raises.
    std::shared_ptr<Row> ToRow(const RowClass& rowClass, std::span<const Column> columns) const;

    /// What a text column makes of it.
    friend std::string ToString(const JsonValue& value);

private:
    struct Node;

    explicit JsonValue(Node node);

    std::shared_ptr<const Node> node;
};

}  // namespace Tables
