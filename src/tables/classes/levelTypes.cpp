/*
 * Registers the level, loot and cost tables with the engine's types in one call, all of them
 * through the ordinary table description.
 */
#include "tables/classes/LevelTables.h"
#include "tables/model/DescribeTable.h"

namespace Tables {

void DescribeLevelTables(Engine::Types& types) {
    DescribeTable<LevelTable>(types);
    DescribeTable<LevelBonusTable>(types);
    DescribeTable<LevelFactorTable>(types);
    DescribeTable<LevelHammerTable>(types);
    DescribeTable<MultiplyOpenTable>(types);
    DescribeTable<LootTable>(types);
    DescribeTable<ConsumeTable>(types);
}

}  // namespace Tables
