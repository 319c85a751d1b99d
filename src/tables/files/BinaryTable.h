#pragma once

#include "tables/model/Table.h"

namespace Tables {

/// The table in the binary form of a table file, not yet indexed. Raises for anything else.
std::shared_ptr<Table> ReadBinaryTable(std::string_view bytes);

std::string WriteBinaryTable(const Table& table);

/// The file that ships for a table whose source is this JSON text: the text itself, or the binary form for a table
/// whose values only that can carry. Raises when the game could not load and index it.
std::string PackTable(std::string_view tableName, const std::string& source);

}  // namespace Tables
