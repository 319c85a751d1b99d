#pragma once

#include <variant>

#include "core/framework/BaseObject.h"
#include "tables/classes/GoodsTables.h"
#include "tables/classes/LevelTables.h"
#include "tables/classes/SocialTables.h"
#include "tables/classes/TextTables.h"
#include "tables/classes/TownTables.h"

/// Holds the configuration tables, and answers look-ups. Loading a table again replaces its member; whoever kept the
/// earlier table or its rows goes on using them. A look-up in a table that was never loaded raises. Main thread only.
class TableManager : public BaseObject {
public:
    /// Nothing, a JSON document, or the table of a binary file.
    using Data = std::variant<std::monostate, Tables::JsonValue, std::shared_ptr<Tables::Table>>;

    /// The one manager that the framework uses.
    static TableManager* Create();

    /// Loads the start list. Like every load, it raises for a file that can be read but makes no table.
    void Initialize() override;
    void AddInitTable();
    void AddLoadListTable(std::string tableName) { loadList.push_back(std::move(tableName)); }
    void LoadTables();

    /// A missing or unreadable file costs warnings, and leaves the member as it was.
    void loadOneTable(const std::string& tableName);

    /// The tables that the screens before the scripts need.
    void PreloadLanTable();

    /// Reads a file below the data folder, in either form.
    Data LoadData(const std::string& path) const;

    /// The row mapper. Without `PropertyList`, it fills every column that JSON can.
    static std::shared_ptr<Tables::Row> SetTableDataToCs(const Tables::JsonValue& jsonItem,
                                                         const Tables::Table* csTable, const Engine::Type& itemType,
                                                         const std::optional<std::vector<std::string>>& PropertyList);

    std::shared_ptr<CollectTable> GetCollectionSysCardConfig() const { return collectTable; }
    std::shared_ptr<FoodTable> GetFoodTableConfig() const { return foodTable; }
    std::shared_ptr<LevelTable> GetLevelTableDatas() const { return levelTable; }
    std::shared_ptr<BuildingFunctionTable> GetBuildingFunctionTable() const { return buildingFunctionTable; }
    std::shared_ptr<BuildingOtherTable> GetBuildingOtherTable() const { return buildingOtherTable; }
    std::shared_ptr<ConsumeTable> GetConsumeTable() const { return consumeTable; }
    std::shared_ptr<ActivityTable> GetActivityTable() const { return activityTable; }
    std::shared_ptr<LootTable> GetLootTable() const { return lootTable; }
    std::shared_ptr<MenuTable> GetMenuTable() const { return menuTable; }
    std::shared_ptr<LinkTable> GetLinkTable() const { return linkTable; }
    std::shared_ptr<LevelBonusTable> GetLevelBonusTable() const { return levelBonusTable; }
    std::shared_ptr<ShopTable> GetShopTable() const { return shopTable; }
    std::shared_ptr<ShopTypeTable> GetShopTypeTable() const { return shopTypeTable; }
    std::shared_ptr<ShopActivityTable> GetShopActivityTable() const { return shopActivityTable; }
    std::shared_ptr<FastBuyTable> GetFastBuyTable() const { return fastBuyTable; }
    std::shared_ptr<AreaTable> GetAreaTable() const { return areaTable; }
    std::shared_ptr<TaskTable> GetTaskTable() const { return taskTable; }
    std::shared_ptr<GiftTable> GetGiftTable() const { return giftTable; }
    std::shared_ptr<::LevelFactorTable> LevelFactorTable() const { return levelFactorTable; }

    // Empty for an unknown code, and absent for a row without a text.
    Tables::Text GetChineseTextByCode(int code) const;
    Tables::Text GetEnglishTextByCode(int code) const;
    Tables::Text GetChineseTCTextByCode(int code) const;
    Tables::Text GetDeTextByCode(int code) const;

    /// 0 for an unknown code.
    int GetLanguageIdByErrorCode(int code) const;

    /// Always in simplified Chinese; absent for an unknown code.
    Tables::Text GetErrorCodeString(int code) const;

    /// Raises for an unknown key.
    Tables::Text GetClientConfigValue(const std::string& key) const;

    /// -1 when no order names the food.
    int GetFoodUnlockLevelByFoodID(int id) const;
    int GetAllCardNum() const;

    // Null when there is no such row.
    std::shared_ptr<MailBoxTableItem> GetMailBoxItemByCode(int code, int subCode) const;
    std::shared_ptr<ShareTableItem> GetShareItem(int code) const;
    std::shared_ptr<ActivityTableItem> GetActivityTableItem(int code) const;
    std::shared_ptr<LinkTableItem> GetLinkTableItem(int code) const;
    std::shared_ptr<LevelBonusTableItem> GetLevelBonusTableItem(int code) const;
    std::shared_ptr<ItemTableItem> GetItemTableByKey(int code) const;
    std::shared_ptr<ShopTableItem> GetShopItemTableByKey(int code) const;
    std::shared_ptr<ShopTypeTableItem> GetShopTypeItemTableByKey(int code) const;
    std::shared_ptr<ShopActivityTableItem> GetShopActivityTypeItemTableByKey(int key, int subKey) const;
    std::shared_ptr<CollectCardsTableItem> GetCollectCardsTableItemTableByKey(int key) const;
    Tables::RowList GetConsumeTableItemItemsByKey(int key) const;
    std::shared_ptr<FastBuyTableItem> GetFastBuyTableItemByKey(int key) const;
    std::shared_ptr<LevelFactorTableItem> GetLevelFactorTableItemByKey(int key) const;

    /// Calls `visit.template operator()<member>(name)` for each table member.
    static void ForEachMember(auto visit);

    std::vector<std::string> loadList;

    std::shared_ptr<BuildingFunctionTable> buildingFunctionTable;
    std::shared_ptr<BuildingOtherTable> buildingOtherTable;
    std::shared_ptr<CollectTable> collectTable;
    std::shared_ptr<CollectrateTable> collectrateTable;
    std::shared_ptr<ConsumeTable> consumeTable;
    std::shared_ptr<ErroeCodeTable> erroeCodeTable;
    std::shared_ptr<ItemTable> itemTable;
    std::shared_ptr<LanguageTable> languageTable;
    std::shared_ptr<Language_ENTable> language_ENTable;
    std::shared_ptr<Language_DETable> language_DETable;
    std::shared_ptr<LevelTable> levelTable;
    std::shared_ptr<MailBoxTable> mailBoxTable;
    std::shared_ptr<StealParamTable> stealParamTable;
    std::shared_ptr<CollectCardsTable> collectCardsTable;
    std::shared_ptr<ActivityTable> activityTable;
    std::shared_ptr<ShareTable> shareTable;
    std::shared_ptr<LootTable> lootTable;
    std::shared_ptr<FoodTable> foodTable;
    std::shared_ptr<MultiplyOpenTable> multiplyOpenTable;
    std::shared_ptr<UnlockAreaTable> unlockAreaTable;
    std::shared_ptr<EventCardTable> eventCardTable;
    std::shared_ptr<UnlockDecorateTable> unlockDecorateTable;
    std::shared_ptr<PublicClientTable> publicClientTable;
    std::shared_ptr<MenuTable> menuTable;
    std::shared_ptr<LinkTable> linkTable;
    std::shared_ptr<LevelBonusTable> levelBonusTable;
    std::shared_ptr<GuideTable> guideTable;
    std::shared_ptr<ShopTable> shopTable;
    std::shared_ptr<ShopActivityTable> shopActivityTable;
    std::shared_ptr<ShopTypeTable> shopTypeTable;
    std::shared_ptr<FastBuyTable> fastBuyTable;
    std::shared_ptr<::LevelFactorTable> levelFactorTable;
    std::shared_ptr<OrderTable> orderTable;
    std::shared_ptr<GiftTable> giftTable;
    std::shared_ptr<AreaTable> areaTable;
    std::shared_ptr<BuildingTable> buildingTable;
    std::shared_ptr<TaskTable> taskTable;
    std::shared_ptr<Language_TCTable> language_TCTable;
    std::shared_ptr<ActivityStageMissionTable> activityStageMissionTable;
    std::shared_ptr<LevelHammerTable> levelHammerTable;
};

void TableManager::ForEachMember(auto visit) {
#define MEMBER(name) visit.template operator()<&TableManager::name>(#name);
    // clang-format off
    MEMBER(buildingFunctionTable) MEMBER(buildingOtherTable) MEMBER(collectTable) MEMBER(collectrateTable)
    MEMBER(consumeTable) MEMBER(erroeCodeTable) MEMBER(itemTable) MEMBER(languageTable) MEMBER(language_ENTable)
    MEMBER(language_DETable) MEMBER(levelTable) MEMBER(mailBoxTable) MEMBER(stealParamTable) MEMBER(collectCardsTable)
    MEMBER(activityTable) MEMBER(shareTable) MEMBER(lootTable) MEMBER(foodTable) MEMBER(multiplyOpenTable)
    MEMBER(unlockAreaTable) MEMBER(eventCardTable) MEMBER(unlockDecorateTable) MEMBER(publicClientTable)
    MEMBER(menuTable) MEMBER(linkTable) MEMBER(levelBonusTable) MEMBER(guideTable) MEMBER(shopTable)
    MEMBER(shopActivityTable) MEMBER(shopTypeTable) MEMBER(fastBuyTable) MEMBER(levelFactorTable) MEMBER(orderTable)
    MEMBER(giftTable) MEMBER(areaTable) MEMBER(buildingTable) MEMBER(taskTable) MEMBER(language_TCTable)
    MEMBER(activityStageMissionTable) MEMBER(levelHammerTable)
    // clang-format on
#undef MEMBER
}
