// A table file in the binary form.

#include "support/Fuzz.h"
#include "tables/files/BinaryTable.h"

void Fuzz::Read(const std::string& bytes) { Tables::ReadBinaryTable(bytes)->Initialize(); }
