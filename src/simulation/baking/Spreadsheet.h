#pragma once

#include <string>
#include <variant>
#include <vector>

/// A workbook of one sheet.
struct Spreadsheet {
    using Row = std::vector<std::variant<int, std::string>>;

    /// Replaces the file. Raises when it cannot.
    void Save(const std::string& file) const;

    std::string name;
    std::vector<Row> rows;
};
