/*
 * Writes rows of whole numbers and strings as a workbook through libxlsxwriter. The sheet is built
 * in a side file that is moved to the target only when all has been written, so a failed write
 * leaves the earlier file as it was.
 */
#include "simulation/baking/Spreadsheet.h"

#include <xlsxwriter.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

using namespace Engine;

void Spreadsheet::Save(const std::string& file) const {
    // The library writes only to a file of its own.
    const std::string temporary = file + ".part";
    Files::Write(temporary, "");
    lxw_workbook* workbook = workbook_new(temporary.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(&Require(workbook, "the workbook"), name.c_str());

    bool written = sheet != nullptr;
    for (lxw_row_t row = 0; written && row < rows.size(); ++row) {
        for (lxw_col_t column = 0; written && column < rows[row].size(); ++column) {
            const auto& cell = rows[row][column];
            const int* number = std::get_if<int>(&cell);
            written = LXW_NO_ERROR == (number ? worksheet_write_number(sheet, row, column, *number, nullptr)
                                              : worksheet_write_string(sheet, row, column,
                                                                       std::get<std::string>(cell).c_str(), nullptr));
        }
    }
    // The close stands first in the condition because it must run even after a failed cell: it
    // also frees the workbook. It ends the use of the side file too, which is then removed or
    // moved.
    if (workbook_close(workbook) != LXW_NO_ERROR || !written) {
        Files::Remove(temporary);
        throw Error("cannot write {}", file);
    }
    Files::Move(temporary, file);
}
