/*
 * Loads configuration tables from files into typed members and answers look-ups from them. A load
 * goes by name: LoadData reads the file as JSON or, failing that, as a binary table, SlotOf finds
 * the member whose row class bears that name, and loadOneTable checks, stores and initializes the
 * result. Look-ups pass through Loaded, so a table has to be loaded before the first question
 * about it.
 */
#include "tables/TableManager.h"

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/types/Type.h"
#include "tables/files/BinaryTable.h"

using namespace Engine;
using Tables::Table;

namespace {

// 128 MiB, or 134,217,728 bytes. A file of exactly this size is still read; a larger one is
// treated like an unreadable one.
constexpr std::uintmax_t largestFile = std::uintmax_t{128} << 20;

// Names are loaded in this order. Some members have no entry, among them levelTable,
// activityTable, consumeTable and lootTable; they stay null until someone adds their name to the
// list or loads them directly.
constexpr const char* startList[] = {"BuildingFunctionTable",
                                     "BuildingOtherTable",
                                     "CollectTable",
                                     "ErroeCodeTable",
                                     "ItemTable",
                                     "LanguageTable",
                                     "Language_ENTable",
                                     "Language_DETable",
                                     "MailBoxTable",
                                     "StealParamTable",
                                     "CollectCardsTable",
                                     "ShareTable",
                                     "FoodTable",
                                     "UnlockAreaTable",
                                     "EventCardTable",
                                     "UnlockDecorateTable",
                                     "PublicClientTable",
                                     "MenuTable",
                                     "LinkTable",
                                     "LevelBonusTable",
                                     "ShopTable",
                                     "ShopActivityTable",
                                     "ShopTypeTable",
                                     "FastBuyTable",
                                     "LevelFactorTable",
                                     "OrderTable",
                                     "GiftTable",
                                     "AreaTable",
                                     "BuildingTable",
                                     "TaskTable",
                                     "Language_TCTable",
                                     "LevelHammerTable"};

/// The member that takes a loaded table of one class.
struct Slot {
    std::shared_ptr<Table> (*create)() = nullptr;
    void (*store)(TableManager&, const std::shared_ptr<Table>&) = nullptr;
    const std::type_info* type = nullptr;
};

// Goes through the table members and compares the table name of each row class with the one asked
// for. Without a match the slot keeps its null pointers, which loadOneTable recognizes by the null
// type. CollectrateTable is passed over, so no name leads to it.
Slot SlotOf(std::string_view tableName) {
    Slot slot;
    TableManager::ForEachMember([&]<auto member>(std::string_view) {
        using T = typename std::remove_reference_t<decltype(std::declval<TableManager&>().*member)>::element_type;
        if (std::is_same_v<T, CollectrateTable> || T::Item::Described().TableName() != tableName) return;
        slot.type = &typeid(T);
        // The member is a template argument and not a capture, which is what lets these lambdas
        // become plain function pointers.
        slot.create = [] { return std::shared_ptr<Table>(static_cast<Table*>(new T)); };
        // The static cast relies on loadOneTable having compared the exact type first.
        slot.store = [](TableManager& manager, const std::shared_ptr<Table>& table) {
            manager.*member = std::static_pointer_cast<T>(table);
        };
    });
    return slot;
}

std::optional<std::string> TryRead(const std::string& file) {
    try {
        // For a missing file this call throws, which ends in the same empty result as a failed
        // read.
        if (std::filesystem::file_size(file) > largestFile) return std::nullopt;
        return Files::Read(file);
    } catch (const std::exception&) {
        return std::nullopt;  // The caller's warnings name the file.
    }
}

void WarnOfBinary(const std::string& file) { Log::Warning("读取二进制出错={}", file); }

// Turns a null member into an error that names the table, so the look-ups can dereference without
// a check of their own.
template <class T>
const T& Loaded(const std::shared_ptr<T>& table) {
    if (!table) throw Error("{} is not loaded", T::Item::Described().TableName());
    return *table;
}

template <class T>
Tables::Text TextByCode(const std::shared_ptr<T>& language, int code) {
    const auto row = Loaded(language).GetItemByKey(code);
    return row ? row->text : "";
}

}  // namespace

TableManager* TableManager::Create() { return &Lasting<TableManager>(); }

void TableManager::Initialize() {
    AddInitTable();
    LoadTables();
}

// Appends, so names added earlier are loaded first, and a second call would list the same tables
// twice.
void TableManager::AddInitTable() { loadList.insert(loadList.end(), std::begin(startList), std::end(startList)); }

void TableManager::LoadTables() {
    // The size is read anew on each round and the name is copied, so the loop stays valid even if
    // the list grows during a load.
    for (std::size_t i = 0; i < loadList.size(); ++i) loadOneTable(std::string(loadList[i]));
}

void TableManager::PreloadLanTable() {
    for (const char* name :
         {"LanguageTable", "Language_ENTable", "Language_DETable", "Language_TCTable", "PublicClientTable"})
        loadOneTable(name);
}

// A name such as ItemTable leads to Tables/ItemTable.bytes below the data folder. The file is read
// before the slot is examined, so a name without a member still costs a read, and its result is
// then dropped.
void TableManager::loadOneTable(const std::string& tableName) {
    const std::string path = "Tables/" + tableName + ".bytes";
    const Data data = LoadData(path);
    const Slot slot = SlotOf(tableName);
    if (std::holds_alternative<std::monostate>(data) || !slot.type) return;

    const auto* document = std::get_if<Tables::JsonValue>(&data);
    // A JSON document needs a new, empty table to fill; a binary file has already produced a
    // finished one.
    const std::shared_ptr<Table> loaded = document ? slot.create() : std::get<std::shared_ptr<Table>>(data);
    Table& table = *loaded;
    // A binary file determines its own table class, which may differ from the one its file name
    // promises. The comparison is exact, so a derived class is refused too.
    if (typeid(table) != *slot.type) return WarnOfBinary(DataPath() + path);
    if (document) table.Load(*document);
    // Storing comes after Load, so a document that raises leaves the earlier table in place. It
    // comes before Initialize, so the manager already holds the new table at that point, and keeps
    // it if Initialize raises.
    slot.store(*this, loaded);
    table.Initialize();
}

TableManager::Data TableManager::LoadData(const std::string& path) const {
    const std::string file = DataPath() + path;
    const std::optional<std::string> bytes = TryRead(file);

    // Three outcomes: a parsed document is returned, a JSON null moves on to the binary reader
    // without a warning, and bytes that do not parse, or no bytes, move on with one. A missing
    // file therefore gets both warnings.
    std::optional<Tables::JsonValue> document = bytes ? Tables::JsonValue::Parse(*bytes) : std::nullopt;
    if (!document)
        Log::Warning("json出错={}", file);
    else if (!document->IsNull())
        return std::move(*document);

    try {
        return Tables::ReadBinaryTable(Require(bytes, file));
    } catch (const Error&) {
        WarnOfBinary(file);
        return {};
    }
}

// Builds an empty row of the requested type just to reach its column descriptions, then lets the
// JSON item produce the real row. A name in PropertyList that the row class does not know raises.
std::shared_ptr<Tables::Row> TableManager::SetTableDataToCs(
    const Tables::JsonValue& jsonItem, const Table*, const Type& itemType,
    const std::optional<std::vector<std::string>>& PropertyList) {
    const std::shared_ptr<Tables::Row> sample = CreateShared<Tables::Row>(itemType);
    if (!sample) throw Error("{} is no row class", itemType.name);

    const Tables::RowClass& rowClass = sample->Class();
    if (!PropertyList) return jsonItem.ToRow(rowClass, rowClass.JsonColumns());
    std::vector<Tables::Column> columns;
    for (const std::string& name : *PropertyList) columns.push_back(Require(rowClass.Find(name), "the column " + name));
    return jsonItem.ToRow(rowClass, columns);
}

Tables::Text TableManager::GetChineseTextByCode(int code) const { return TextByCode(languageTable, code); }
Tables::Text TableManager::GetEnglishTextByCode(int code) const { return TextByCode(language_ENTable, code); }
Tables::Text TableManager::GetChineseTCTextByCode(int code) const { return TextByCode(language_TCTable, code); }
Tables::Text TableManager::GetDeTextByCode(int code) const { return TextByCode(language_DETable, code); }

int TableManager::GetLanguageIdByErrorCode(int code) const {
    const auto error = Loaded(erroeCodeTable).GetItemByKey(code);
    return error ? error->languageid : 0;
}

Tables::Text TableManager::GetErrorCodeString(int code) const {
    const auto error = Loaded(erroeCodeTable).GetItemByKey(code);
    // The language table is consulted only once the error row is found, so an unknown code does
    // not need it to be loaded.
    const auto message = error ? Loaded(languageTable).GetItemByKey(error->languageid) : nullptr;
    return message ? message->text : std::nullopt;
}

Tables::Text TableManager::GetClientConfigValue(const std::string& key) const {
    return Require(Loaded(publicClientTable).GetItemByKey(key), "the client setting " + key).value;
}

// Walks the rows in order and returns the id of the first order for the food, since the table is
// keyed by order and not by food. With orders (id 3, food 5) and (id 4, food 7), food 7 gives 4.
int TableManager::GetFoodUnlockLevelByFoodID(int id) const {
    const OrderTable& orders = Loaded(orderTable);
    for (const auto& row : orders.Rows()) {
        const auto& order = static_cast<const OrderTableItem&>(orders.Checked(row));
        if (order.foodid == id) return order.id;
    }
    return -1;
}

int TableManager::GetAllCardNum() const { return Loaded(collectTable).GetTotalCount(); }

std::shared_ptr<MailBoxTableItem> TableManager::GetMailBoxItemByCode(int code, int subCode) const {
    return Loaded(mailBoxTable).GetItemByKey(code, subCode);
}

std::shared_ptr<ShareTableItem> TableManager::GetShareItem(int code) const {
    return Loaded(shareTable).GetItemByKey(code);
}

// The start list does not load this table, so this raises until it has been loaded by other means.
std::shared_ptr<ActivityTableItem> TableManager::GetActivityTableItem(int code) const {
    return Loaded(activityTable).GetItemByKey(code);
}

std::shared_ptr<LinkTableItem> TableManager::GetLinkTableItem(int code) const {
    return Loaded(linkTable).GetItemByKey(code);
}

std::shared_ptr<LevelBonusTableItem> TableManager::GetLevelBonusTableItem(int code) const {
    return Loaded(levelBonusTable).GetItemByKey(code);
}

std::shared_ptr<ItemTableItem> TableManager::GetItemTableByKey(int code) const {
    return Loaded(itemTable).GetItemByKey(code);
}

std::shared_ptr<ShopTableItem> TableManager::GetShopItemTableByKey(int code) const {
    return Loaded(shopTable).GetItemByKey(code);
}

std::shared_ptr<ShopTypeTableItem> TableManager::GetShopTypeItemTableByKey(int code) const {
    return Loaded(shopTypeTable).GetItemByKey(code);
}

std::shared_ptr<ShopActivityTableItem> TableManager::GetShopActivityTypeItemTableByKey(int key, int subKey) const {
    return Loaded(shopActivityTable).GetItemByKey(key, subKey);
}

std::shared_ptr<CollectCardsTableItem> TableManager::GetCollectCardsTableItemTableByKey(int key) const {
    return Loaded(collectCardsTable).GetItemByKey(key);
}

// One key may cover several rows here, hence a list. This table is not in the start list either.
Tables::RowList TableManager::GetConsumeTableItemItemsByKey(int key) const {
    return Loaded(consumeTable).GetItemsByKey(key);
}

std::shared_ptr<FastBuyTableItem> TableManager::GetFastBuyTableItemByKey(int key) const {
    return Loaded(fastBuyTable).GetItemByKey(key);
}

std::shared_ptr<LevelFactorTableItem> TableManager::GetLevelFactorTableItemByKey(int key) const {
    return Loaded(levelFactorTable).GetItemByKey(key);
}
