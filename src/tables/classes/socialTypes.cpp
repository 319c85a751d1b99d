/*
 * Registers the social tables with the engine's types in one call; the two with BinaryOnly rows,
 * CollectrateTable and StealParamTable, take the opaque description and the others the ordinary
 * one.
 */
#include "tables/classes/SocialTables.h"
#include "tables/model/DescribeTable.h"

namespace Tables {

void DescribeSocialTables(Engine::Types& types) {
    DescribeTable<ActivityTable>(types);
    DescribeTable<ActivityRewardTable>(types);
    DescribeTable<ActivityStageMissionTable>(types);
    DescribeTable<CollectTable>(types);
    DescribeTable<CollectCardsTable>(types);
    DescribeOpaqueTable<CollectrateTable>(types);
    DescribeTable<EventCardTable>(types);
    DescribeOpaqueTable<StealParamTable>(types);
    DescribeTable<MailBoxTable>(types);
    DescribeTable<ShareTable>(types);
}

}  // namespace Tables
