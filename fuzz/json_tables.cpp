// A table's name on the first line, then its file in the JSON form.

#include "support/Fuzz.h"
#include "tables/files/BinaryTable.h"

void Fuzz::Read(const std::string& bytes) {
    const std::size_t end = bytes.find('\n');
    Tables::PackTable(bytes.substr(0, end), bytes.substr(end + 1));
}
