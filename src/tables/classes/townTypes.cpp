/*
 * Registers the town tables with the engine's types in one call.
 */
#include "tables/classes/TownTables.h"
#include "tables/model/DescribeTable.h"

namespace Tables {

void DescribeTownTables(Engine::Types& types) {
    DescribeTable<BuildingTable>(types);
    DescribeTable<BuildingOtherTable>(types);
    DescribeTable<BuildingFunctionTable>(types);
    DescribeTable<AreaTable>(types);
    DescribeTable<UnlockAreaTable>(types);
    DescribeTable<UnlockDecorateTable>(types);
    DescribeTable<TaskTable>(types);
    // Adds a property to the type described above, read through GetItems and written through
    // SetItems.
    types.Extend<BuildingFunctionTable>().Property<&Table::GetItems, &Table::SetItems>("Items");
}

}  // namespace Tables
