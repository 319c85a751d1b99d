/*
 * Describes the table model to the engine's type registry, through which scripts reach tables,
 * rows, parsed documents and the table manager. `DescribeTableTypes` is the entry: it runs
 * `DescribeModel`, then the groups of tables, and the manager last, all on the same `types`.
 * `Marshal` works later, when a `TableManager::Data` is pushed to a script.
 */
#include "engine/types/Describer.h"
#include "tables/TableManager.h"

namespace Engine {

// Has to stand before the bindings in `DescribeManager`: a specialization must be declared before
// the first use that would instantiate it.
template <>
struct Marshal<TableManager::Data> {
    static void Push(Stack& stack, const TableManager::Data& data) {
        // `Engine::Push` is qualified because the member `Push` hides the free function here.
        if (const auto* document = std::get_if<Tables::JsonValue>(&data)) return Engine::Push(stack, *document);
        // `get_if` gives null for any other alternative, and the script then sees nil.
        const auto* table = std::get_if<std::shared_ptr<Tables::Table>>(&data);
        table ? Engine::Push(stack, *table) : stack.PushNil();
    }
};

}  // namespace Engine

namespace Tables {

// These must match their definitions exactly: with another parameter or namespace the compiler
// sees a different function, and the link fails.
void DescribeTownTables(Engine::Types&);
void DescribeLevelTables(Engine::Types&);
void DescribeGoodsTables(Engine::Types&);
void DescribeSocialTables(Engine::Types&);
void DescribeTextTables(Engine::Types&);

namespace {

void DescribeModel(Engine::Types& types) {
    // `DescribeTable` names `Row` and `Table` as bases, so both are described before the tables.
    types.Class<Row>("Tables.Row").Unlisted();
    types.Class<Table>("Tables.Table").Unlisted();
    // Indexing takes a key or a position. Script positions start at 1 and `Element` counts from 0,
    // so position 1 becomes `Element(0)`. The `1LL` widens the subtraction, so that even the
    // lowest `int` does not overflow.
    types.Value<JsonValue>("Tables.JsonValue")
        .Unlisted()
        .Operator<&JsonValue::Member>(Engine::Operator::Index)
        .Operator<[](const JsonValue& array, int position) { return array.Element(position - 1LL); }>(
            Engine::Operator::Index)
        .Operator<&JsonValue::Count>(Engine::Operator::Length);
}

void DescribeManager(Engine::Types& types) {
    auto manager = types.Class<TableManager, BaseObject>("TableManager");
    // Each member that `ForEachMember` visits becomes a field under the name passed along, so one
    // added there reaches the scripts without a change here.
    TableManager::ForEachMember([&]<auto member>(std::string_view name) { manager.Field<member>(name); });
    // Scripts know these by the quoted names, so a C++ method can be renamed as long as its string
    // stays. An overloaded method cannot be given as a bare `&TableManager::Name`, since the
    // template argument would be ambiguous.
    manager.Constructor<>()
        .Field<&TableManager::loadList>("loadList")
        .Static<&TableManager::Create>("Create")
        .Static<&TableManager::SetTableDataToCs>("SetTableDataToCs")
        .Method<&TableManager::AddInitTable>("AddInitTable")
        .Method<&TableManager::AddLoadListTable>("AddLoadListTable")
        .Method<&TableManager::LoadTables>("LoadTables")
        .Method<&TableManager::loadOneTable>("loadOneTable")
        .Method<&TableManager::PreloadLanTable>("PreloadLanTable")
        .Method<&TableManager::LoadData>("LoadData")
        .Method<&TableManager::GetCollectionSysCardConfig>("GetCollectionSysCardConfig")
        .Method<&TableManager::GetFoodTableConfig>("GetFoodTableConfig")
        .Method<&TableManager::GetLevelTableDatas>("GetLevelTableDatas")
        .Method<&TableManager::GetBuildingFunctionTable>("GetBuildingFunctionTable")
        .Method<&TableManager::GetBuildingOtherTable>("GetBuildingOtherTable")
        .Method<&TableManager::GetConsumeTable>("GetConsumeTable")
        .Method<&TableManager::GetActivityTable>("GetActivityTable")
        .Method<&TableManager::GetLootTable>("GetLootTable")
        .Method<&TableManager::GetMenuTable>("GetMenuTable")
        .Method<&TableManager::GetLinkTable>("GetLinkTable")
        .Method<&TableManager::GetLevelBonusTable>("GetLevelBonusTable")
        .Method<&TableManager::GetShopTable>("GetShopTable")
        .Method<&TableManager::GetShopTypeTable>("GetShopTypeTable")
        .Method<&TableManager::GetShopActivityTable>("GetShopActivityTable")
        .Method<&TableManager::GetFastBuyTable>("GetFastBuyTable")
        .Method<&TableManager::GetAreaTable>("GetAreaTable")
        .Method<&TableManager::GetTaskTable>("GetTaskTable")
        .Method<&TableManager::GetGiftTable>("GetGiftTable")
        .Method<&TableManager::LevelFactorTable>("LevelFactorTable")
        .Method<&TableManager::GetChineseTextByCode>("GetChineseTextByCode")
        .Method<&TableManager::GetEnglishTextByCode>("GetEnglishTextByCode")
        .Method<&TableManager::GetChineseTCTextByCode>("GetChineseTCTextByCode")
        .Method<&TableManager::GetDeTextByCode>("GetDeTextByCode")
        .Method<&TableManager::GetLanguageIdByErrorCode>("GetLanguageIdByErrorCode")
        .Method<&TableManager::GetErrorCodeString>("GetErrorCodeString")
        .Method<&TableManager::GetClientConfigValue>("GetClientConfigValue")
        .Method<&TableManager::GetFoodUnlockLevelByFoodID>("GetFoodUnlockLevelByFoodID")
        .Method<&TableManager::GetAllCardNum>("GetAllCardNum")
        .Method<&TableManager::GetMailBoxItemByCode>("GetMailBoxItemByCode")
        .Method<&TableManager::GetShareItem>("GetShareItem")
        .Method<&TableManager::GetActivityTableItem>("GetActivityTableItem")
        .Method<&TableManager::GetLinkTableItem>("GetLinkTableItem")
        .Method<&TableManager::GetLevelBonusTableItem>("GetLevelBonusTableItem")
        .Method<&TableManager::GetItemTableByKey>("GetItemTableByKey")
        .Method<&TableManager::GetShopItemTableByKey>("GetShopItemTableByKey")
        .Method<&TableManager::GetShopTypeItemTableByKey>("GetShopTypeItemTableByKey")
        .Method<&TableManager::GetShopActivityTypeItemTableByKey>("GetShopActivityTypeItemTableByKey")
        .Method<&TableManager::GetCollectCardsTableItemTableByKey>("GetCollectCardsTableItemTableByKey")
        .Method<&TableManager::GetConsumeTableItemItemsByKey>("GetConsumeTableItemItemsByKey")
        .Method<&TableManager::GetFastBuyTableItemByKey>("GetFastBuyTableItemByKey")
        .Method<&TableManager::GetLevelFactorTableItemByKey>("GetLevelFactorTableItemByKey");
}

}  // namespace
}  // namespace Tables

// Stands outside the namespace, and reaches the unnamed one inside `Tables` through the `using`
// directive.
void DescribeTableTypes(Engine::Types& types) {
    using namespace Tables;
    DescribeModel(types);
    DescribeTownTables(types);
    DescribeLevelTables(types);
    DescribeGoodsTables(types);
    DescribeSocialTables(types);
    DescribeTextTables(types);
    DescribeManager(types);
}
