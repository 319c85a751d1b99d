/*
 * Registers the goods tables listed here with the engine's types in one call; OrderTable takes the
 * opaque description and the others the ordinary one.
 */
#include "tables/classes/GoodsTables.h"
#include "tables/model/DescribeTable.h"

namespace Tables {

void DescribeGoodsTables(Engine::Types& types) {
    DescribeTable<ItemTable>(types);
    DescribeTable<FoodTable>(types);
    DescribeOpaqueTable<OrderTable>(types);
    DescribeTable<ShopTable>(types);
    DescribeTable<ShopTypeTable>(types);
    DescribeTable<ShopActivityTable>(types);
    DescribeTable<FastBuyTable>(types);
    DescribeTable<GiftTable>(types);
}

}  // namespace Tables
