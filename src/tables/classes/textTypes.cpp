/*
 * Registers the text tables with the engine's types in one call; only MenuTable and GuideTable
 * take the ordinary description, so an opaque table here need not be BinaryOnly.
 */
#include "tables/classes/TextTables.h"
#include "tables/model/DescribeTable.h"

namespace Tables {

void DescribeTextTables(Engine::Types& types) {
    DescribeOpaqueTable<LanguageTable>(types);
    DescribeOpaqueTable<Language_ENTable>(types);
    DescribeOpaqueTable<Language_DETable>(types);
    DescribeOpaqueTable<Language_TCTable>(types);
    DescribeOpaqueTable<ErroeCodeTable>(types);
    DescribeOpaqueTable<PublicClientTable>(types);
    DescribeOpaqueTable<LinkTable>(types);
    DescribeTable<MenuTable>(types);
    DescribeTable<GuideTable>(types);
}

}  // namespace Tables
