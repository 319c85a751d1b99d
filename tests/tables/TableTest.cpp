/*
 * Tests the table manager and its tables from C++ and from Lua. A typical test writes table files
 * into the game's data folder, as JSON or as binary streams put together here, loads them through
 * the manager and looks at rows, log lines or raised errors. `Stream` collects the bytes of the
 * binary form, and `LinkTableStream` and `FoodTableStream` build whole documents with it. A value
 * that does not fit its column or a refused key raises, while a file that neither reader
 * understands only warns.
 */
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "support/game/GameTest.h"
#include "tables/TableManager.h"
#include "tables/files/BinaryTable.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TableTest : public Support::GameTest {
protected:
    void WriteTable(const std::string& name, std::string_view rows) {
        // The first three bytes are the UTF-8 byte order mark, so tables written this way also
        // show that the reader accepts one. Doubled braces are `fmt`'s escape for single ones.
        WriteData("Tables/" + name + ".bytes",
                  fmt::format("\xEF\xBB\xBF{{\"name\": \"{}\", \"items\": [{}]}}", name, rows));
    }

    TableManager& tables = *TableManager::Create();
};

/// Bytes of the binary form, put together by hand: a char is one byte, an int four, a text has its length first.
struct Stream {
    // The overload is chosen by the literal's type: `'\2'` adds one byte and `2` adds four, so the
    // quotes matter in the calls below.
    template <class... Pieces>
    Stream& operator()(const Pieces&... pieces) {
        (Add(pieces), ...);
        return *this;
    }

    void Add(char byte) { bytes += byte; }
    void Add(int number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }
    void Add(std::string_view text) {
        // The length goes out in groups of seven bits, the low group first, with the high bit set
        // when another follows. 200 becomes the bytes 200 and 1, since 72 + 128 is 200 and 200 >>
        // 7 is 1. Two groups reach up to 16383.
        if (text.size() >= 128) Add(static_cast<char>(text.size() | 128));
        Add(static_cast<char>(text.size() >= 128 ? text.size() >> 7 : text.size()));
        bytes += text;
    }

    std::string bytes;
};

const std::string longText(200, 'x');

/// Laid out as a general-purpose writer does it: forward references, an index to skip, a padded list, a shared text.
std::string LinkTableStream(bool withMemberTypes) {
    const std::string pair = "System.Collections.Generic.KeyValuePair`2[[System.Int32, corlib],[LinkTableItem, Game]]";
    Stream s;
    // Without member types these pieces are dropped and the values stay, so a reader has to know
    // the members' types itself.
    const auto types = [&](const auto&... pieces) { withMemberTypes ? s(pieces...) : s; };
    const char userClass = withMemberTypes ? '\5' : '\3', systemClass = withMemberTypes ? '\4' : '\2';

    s('\0', 1, -1, 1, 0)('\14', 2, "Game");
    s(userClass, 1, "Config.LinkTable", 3, "name", "dics", "items");
    types('\1', '\3', '\3', "Dictionary`2", "List`1");
    // `'\11'` with a number refers to an object by its id; 4 and 5 are defined only further down.
    s(2)('\6', 3, "links")('\11', 4)('\11', 5);

    s(systemClass, 4, "System.Collections.Generic.Dictionary`2", 4, "Version", "Comparer", "HashSize", "KeyValuePairs");
    types('\0', '\2', '\0', '\2', '\10', '\10');
    s(2)('\11', 6)(3)('\11', 7);
    s(systemClass, 5, "System.Collections.Generic.List`1", 3, "_items", "_size", "_version");
    types('\4', '\0', '\0', "LinkTableItem[]", 2, '\10', '\10');
    s('\11', 8, 2, 2);
    // Object 6 is what the dictionary's `Comparer` refers to. It holds nested arrays and a run of
    // 300 nulls, none of which a row needs, so the reader must step over them exactly.
    s('\20', 6, 3)('\17', 20, 2, '\10', 7, 9)('\10', '\1', '\1')('\21', 21, 300, '\16', 300);

    s('\7', 7, '\0', 1, 2, '\3', pair)(systemClass, -9, pair, 2, "key", "value");
    types('\0', '\4', '\10', "LinkTableItem", 2);
    // Keys 1 and 2 lead to the same rows, 10 and 12, that the list holds. The second pair names -9
    // and so reuses the first pair's class description.
    s(1, '\11', 10)('\1', -11, -9, 2, '\11', 12);
    // The list's array has four places for a `_size` of 2: rows 10 and 12, then one record for two
    // nulls, which must not become rows.
    s('\7', 8, '\0', 1, 4, '\4', "LinkTableItem", 2)('\11', 10, '\11', 12, '\15', '\2');

    s(userClass, 10, "LinkTableItem", 3, "id", "_description", "<content>k__BackingField");
    types('\0', '\1', '\1', '\10');
    s(2)(1, '\12', '\6', 13, longText);
    // Row 2 reuses the class of row 10, has an empty description where row 1 has a null, and
    // refers to text 13 instead of repeating it.
    s('\1', 12, 10)(2, '\6', 14, "", '\11', 13)('\13');
    return s.bytes;
}

/// A food table of one row in the plainest form a writer may choose: its list's items are an object array.
std::string FoodTableStream(std::string_view rootClass, bool withItems, bool withRow) {
    Stream s;
    s('\0', 1, -1, 1, 0)('\14', 2, "Game");
    // Without `items` the root has one member only; the list still follows in the stream, but
    // nothing refers to it.
    if (withItems)
        s('\5', 1, rootClass, 2, "name", "items", '\1', '\2', 2)('\6', 3, "foods")('\11', 4);
    else
        s('\5', 1, rootClass, 1, "name", '\1', 2)('\6', 3, "foods");
    s('\4', 4, "System.Collections.Generic.List`1", 3, "_items", "_size", "_version", '\5', '\0', '\0', '\10', '\10');
    s('\11', 5, 1, 1)('\20', 5, 1);
    withRow ? s('\5', 6, "FoodTableItem", 1, "id", '\0', '\10', 2, 7) : s('\12');
    s('\13');
    return s.bytes;
}

}  // namespace

TEST_F(TableTest, AScriptReadsRowsListsAndTextsAndKeepsThemAcrossAReload) {
    WriteTable("ShopTypeTable", R"({"id": 5, "typename": 1, "icon": ""}, {"id": 5, "typename": 2})");
    WriteTable("LootTable", R"({"lootid": 7, "itemid": 1}, {"lootid": 8}, {"lootid": 7, "itemid": 3})");
    WriteTable("UnlockDecorateTable", R"({"area": 1, "unlockitemname": 12}, {"area": 1, "unlockitemname": "well"})");
    // Row 2 has no text and so answers nil, while the absent id 3 answers an empty text.
    WriteTable("LanguageTable", R"({"id": 1, "text": "茶"}, {"id": 2})");
    WriteTable("ErroeCodeTable", R"({"errorcode": 9, "languageid": 1}, {"errorcode": 10, "languageid": 77})");
    // For food 1001 the script expects 3, the id of the first matching row and not the lowest id.
    WriteTable("OrderTable", R"({"id": 3, "foodid": 1001}, {"id": 2, "foodid": 1001})");
    // `row` and `loot` come from the tables before `LoadTables` and must outlive them, so garbage
    // is collected twice before they are read again. The list of decorations for a key is a copy,
    // so clearing it leaves the table whole.
    Lua(R"lua(
        local tables = BaseBehaviour.tableMgr
        tables:AddLoadListTable("LootTable")
        tables:Initialize()
        equal(#tables.loadList, 33)

        local row, loot = tables:GetShopTypeItemTableByKey(5), tables.lootTable:GetItemsByKey(7)
        assert(rawequal(loot, tables:GetLootTable():GetItemsByKey(7)) and rawequal(row, tables.shopTypeTable.Items[1]))
        equal(tables.shopTypeTable:GetTotalCount(), 2); equal(tables.shopTypeTable.Items[2].icon, nil)
        tables:LoadTables()
        collectgarbage(); collectgarbage()
        assert(row ~= tables:GetShopTypeItemTableByKey(5))
        equal(row.typename, 1); equal(row.icon, ""); equal(#loot, 2); equal(loot[2].itemid, 3)

        local decor = tables.unlockDecorateTable
        assert(decor:GetItemByKey(1, "12") and not decor:GetItemByKey(1, "Well") and not decor:GetItemsByKey(2))
        decor:GetItemsByKey(1):Clear()
        equal(decor:GetItemsByKey(1)[2].unlockitemname, "well")

        equal(tables:GetChineseTextByCode(1), "茶"); equal(tables:GetChineseTextByCode(2), nil)
        equal(tables:GetChineseTextByCode(3), ""); equal(tables:GetErrorCodeString(9), "茶")
        equal(tables:GetErrorCodeString(10), nil); equal(tables:GetLanguageIdByErrorCode(11), 0)
        equal(tables:GetFoodUnlockLevelByFoodID(1001), 3); equal(tables:GetFoodUnlockLevelByFoodID(1), -1)
    )lua");
}

TEST_F(TableTest, AScriptBuildsTablesItselfAndMisuseRaises) {
    WriteTable("ActivityRewardTable", R"({"id": 4, "lootid_21": 6})");
    // `Initialize` builds the index: a lookup before it raises, an added row is found only after
    // the next call, and an added nil is refused only there.
    Lua(R"lua(
        local tables = BaseBehaviour.tableMgr
        local document = tables:LoadData("Tables/ActivityRewardTable.bytes")
        local rewards = ActivityRewardTable.New(document)
        raises("no index before Initialize", rewards.GetItemByKey, rewards, 4)
        rewards:Initialize()
        equal(rewards.name, "ActivityRewardTable"); equal(rewards:GetItemByKey(4).lootid_21, 6)

        local partial = TableManager.SetTableDataToCs(document.items[1], rewards, ActivityRewardTableItem, { "id" })
        equal(partial.id, 4); equal(partial.lootid_21, 0)
        partial.id = 8
        rewards:AddItem(partial)
        equal(rewards:GetItemByKey(8), nil)
        rewards:Initialize()
        equal(rewards:GetItemByKey(8), partial)

        raises("is no ActivityRewardTableItem", rewards.AddItem, rewards, FoodTableItem.New())
        rewards:AddItem(nil)
        raises("is no ActivityRewardTableItem", rewards.Initialize, rewards)
        local functions = BuildingFunctionTable.New()
        functions.Items = nil
        raises("the list of rows is missing", functions.Initialize, functions)
        raises("no writable member", function() rewards.Items = nil end)
        raises("ActivityTable is not loaded", tables.GetActivityTableItem, tables, 1)
        equal(LinkTable, nil)
    )lua");
}

TEST_F(TableTest, ClientSettingsAnswerTheFirstRowAndAnAbsentOneRaises) {
    WriteTable("PublicClientTable", R"({"key": "LoadingTextID", "value": "7"}, {"key": "LoadingTextID", "value": "8"},
                                       {"key": "LoadingCycleTime", "value": "2.5"})");
    WriteTable("Language_DETable", R"({"id": 1, "text": "Tee"})");
    WriteTable("Language_ENTable", R"({"id": 2, "text": "tea"})");
    WriteTable("ConsumeTable", R"({"consumeid": 4, "levelmin": 1}, {"consumeid": 4, "levelmin": 9})");
    EXPECT_RAISES(tables.GetClientConfigValue("LoadingTextID"), "PublicClientTable is not loaded");
    tables.PreloadLanTable();
    EXPECT_EQ(tables.GetClientConfigValue("LoadingTextID"), "7");
    EXPECT_EQ(tables.GetDeTextByCode(1), "Tee");
    EXPECT_EQ(tables.GetEnglishTextByCode(1), "");  // No fall-back to another language.
    EXPECT_RAISES(tables.GetClientConfigValue("loadingTextID"), "the client setting loadingTextID");

    SetGlobal("tables", &tables);
    Lua(R"lua(
        raises("ConsumeTable is not loaded", tables.GetConsumeTableItemItemsByKey, tables, 4)
        tables:loadOneTable("ConsumeTable")
        local first, second = tables:GetConsumeTableItemItemsByKey(4), tables:GetConsumeTableItemItemsByKey(4)
        assert(not rawequal(first, second) and rawequal(first[2], second[2]))
        equal(first[2].levelmin, 9); equal(tables:GetConsumeTableItemItemsByKey(5), nil)

        local decor = UnlockDecorateTable.New()
        decor:Initialize()
        raises("a string expected, got nil", decor.GetItemByKey, decor, 1, nil)
    )lua");
}

TEST_F(TableTest, ValuesFillTheirColumnsOrFailTheLoad) {
    // An integral number fills an int or a text column, padded text is parsed, and `Id` is not
    // taken for `id`, or the key would be 1.
    WriteTable("GuideTable",
               R"({"id": 7.0, "order": " -7 ", "content": 12.0, "camerapos": 0.5, "delayshowfinger": "0.25",
                                 "nextid": null, "Id": 1})");
    tables.loadOneTable("GuideTable");
    const auto row = tables.guideTable->GetItemByKey(7);
    EXPECT_EQ(std::tie(row->order, row->content, row->camerapos, row->delayshowfinger),
              std::tuple(-7, "12", "0.5", 0.25f));
    EXPECT_THAT(Lines(), testing::AllOf(testing::SizeIs(9), testing::Contains("json里没有字段=dialogdir")));

    // 2147483648 is one more than the largest int, 1e400 exceeds a double, and the last is -2^64,
    // whose low 64 bits are all 0, so a wrapping conversion would pass it off as the id 0.
    for (const char* value : {"7.5", "2147483648", "true", "[]", "\"7a\"", "1e400", "-18446744073709551616"}) {
        WriteTable("GuideTable", fmt::format(R"({{"id": {}}})", value));
        EXPECT_RAISES(tables.loadOneTable("GuideTable"), "does not fit the column id");
    }
    for (const char* document : {"[]", R"({"name": null, "items": []})", R"({"name": "", "items": 3})"}) {
        WriteData("Tables/GuideTable.bytes", document);
        EXPECT_ANY_THROW(tables.loadOneTable("GuideTable")) << document;
    }
    EXPECT_EQ(tables.guideTable->GetItemByKey(7), row);
}

TEST_F(TableTest, ARefusedKeyLeavesTheNewTableHalfIndexed) {
    WriteTable("CollectTable", R"({"id": 1, "cardid": 1}, {"id": 1, "cardid": 2}, {"id": 1, "cardid": 1}, {"id": 2})");
    // Rows are keyed by both columns. (1, 1) and (1, 2) are taken, then the third row repeats the
    // first and stops the indexing, which leaves 2 cards in the new table.
    EXPECT_RAISES(tables.loadOneTable("CollectTable"), "two rows with the keys 1 and 1");
    EXPECT_EQ(tables.GetAllCardNum(), 2);

    // JSON fills no column of these two.
    WriteTable("LinkTable", R"({"id": 1}, {"id": 2})");
    // Both ids keep the default 0, so the second row collides with the first.
    EXPECT_RAISES(tables.loadOneTable("LinkTable"), "two rows with the key 0");
    WriteTable("StealParamTable", R"({"level": "1"})");
    EXPECT_RAISES(tables.loadOneTable("StealParamTable"), "without its key");
}

TEST_F(TableTest, TheBinaryFormIsReadWithAndWithoutMemberTypes) {
    for (const bool withMemberTypes : {true, false}) {
        // Otherwise the second round could pass on the first round's table.
        tables.linkTable = nullptr;
        WriteData("Tables/LinkTable.bytes", LinkTableStream(withMemberTypes));
        tables.loadOneTable("LinkTable");
        ASSERT_TRUE(tables.linkTable) << withMemberTypes;
        EXPECT_EQ(tables.linkTable->name, "links");
        EXPECT_EQ(tables.GetLinkTableItem(1)->description, std::nullopt);
        EXPECT_EQ(tables.GetLinkTableItem(2)->description, "");
        EXPECT_EQ(tables.GetLinkTableItem(2)->content, longText);
    }
}

TEST_F(TableTest, PackingCarriesTheValuesThatJsonCannot) {
    const std::string source =
        R"({"name": "steals", "items": [{"level": "1", "speed": 4}, {"level": "2", "bet": "x2"}]})";
    // The packer makes the binary form out of JSON; loaded as JSON directly, this table would lack
    // its key.
    WriteData("Tables/StealParamTable.bytes", Tables::PackTable("StealParamTable", source));
    tables.loadOneTable("StealParamTable");
    EXPECT_EQ(tables.stealParamTable->GetItemByKey("1")->speed, 4);
    EXPECT_EQ(tables.stealParamTable->GetItemByKey("2")->bet, "x2");
}

TEST_F(TableTest, AnUnreadableFileWarnsAndLeavesTheEarlierTable) {
    WriteData("Tables/FoodTable.bytes", FoodTableStream("FoodTable", true, true));
    tables.loadOneTable("FoodTable");
    ASSERT_EQ(tables.GetFoodTableConfig()->GetItemByKey(7)->id, 7);
    const auto earlier = tables.foodTable;

    Stream endless, nested;
    // Announces INT32_MAX elements and ends there, which would trap a reader that reserves room
    // for all of them first.
    endless('\0', 1, -1, 1, 0)('\17', 1, INT32_MAX, '\2');
    nested('\0', 1, -1, 1, 0);
    // Each array holds the next one as its only element, 99,999 deep, which could exhaust the
    // stack of a reader with unbounded recursion.
    for (int id = 1; id < 100'000; ++id) nested('\20', id, 1);

    std::vector<std::string> files = {R"({"name": "Fo)",
                                      "",
                                      LinkTableStream(true),
                                      endless.bytes,
                                      nested.bytes,
                                      FoodTableStream("Config.MenuTable", true, true),
                                      FoodTableStream("FoodTable", false, true),
                                      FoodTableStream("FoodTable", true, false),
                                      FoodTableStream("FoodTableItem", true, true)};
    // Runs of number characters that are no JSON number stay malformed, whatever the column they stand in.
    for (const char* column : {"id", "model"})
        for (const char* malformed : {"1e400e5", "01e400", "1e400.5.5", "-01e400", "1e400e", "0123456789012345678901"})
            files.push_back(fmt::format(R"({{"name": "FoodTable", "items": [{{"{}": {}}}]}})", column, malformed));

    for (const std::string& bytes : files) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // Earlier warnings stay in the log, so only those after this count are compared: first the
        // JSON reader's, then the binary reader's.
        const std::size_t before = Lines(LogKind::Warning).size();
        const std::string file = WriteData("Tables/FoodTable.bytes", bytes);
        tables.loadOneTable("FoodTable");
        const auto warnings = Lines(LogKind::Warning);
        EXPECT_THAT(std::span(warnings).subspan(before), ElementsAre("json出错=" + file, "读取二进制出错=" + file));
        EXPECT_EQ(tables.foodTable, earlier);
    }
}

TEST_F(TableTest, NoCutOrSpoiltStreamDoesMoreThanRaise) {
    const std::string whole = LinkTableStream(true);
    // Even the stream without its last byte must raise, so the end mark is required.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Tables::ReadBinaryTable(whole.substr(0, size)), Error) << size;
        std::string spoilt = whole;
        spoilt[size] = static_cast<char>(Random::Range(0, 256));
        // The drawn byte may equal the old one or change only a text, so success is allowed; an
        // exception of another type still fails the test.
        try {
            Tables::ReadBinaryTable(spoilt);
        } catch (const Error&) {
            // Either outcome is sound.
        }
    }
}
