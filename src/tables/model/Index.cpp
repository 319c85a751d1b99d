/*
 * Finds a table's rows by one or two key columns through hash maps. `Build` starts from empty maps
 * and passes each row to `Insert`, which files it by the rule in `repeats`; the look-ups reach the
 * maps through `Built`, which raises while there are none. Rows are shared with the table, but a
 * change of a key is seen only after another `Build`.
 */
#include "tables/model/Index.h"

#include <unordered_map>

#include "engine/base/Error.h"

namespace Tables {

using Engine::Error;

// A single key without `Gathered` fills `rows`; the other cases fill `groups`, where `bySubKey`
// stays empty unless there is a second key.
struct Index::Maps {
    using ByKey = std::unordered_map<Key, std::shared_ptr<Row>>;

    struct Group {
        RowList rows = std::make_shared<RowList::element_type>();
        ByKey bySubKey;
    };

    ByKey rows;
    std::unordered_map<Key, Group> groups;
};

namespace {

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

std::string Quote(const Key& key) {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, key);
}

}  // namespace

Index::Index(const Table& table, Repeats repeats, Column key, std::optional<Column> subKey)
    : table(table), repeats(repeats), keyColumn(key), subKeyColumn(subKey) {}

Index::~Index() = default;

void Index::Build() {
    // Lists that `Group` handed out earlier stay alive with their holders and no longer change
    // with the index.
    dics = std::make_unique<Maps>();
    count = 0;
    if (!subKeyColumn && repeats != Repeats::Gathered) dics->rows.reserve(table.Rows().size());
    for (const std::shared_ptr<Row>& row : table.Rows()) {
        Insert(row);
        // Counted after `Insert`, so a refused row is left out, while a repeat dropped under
        // `FirstWins` still counts.
        ++count;
    }
}

void Index::Insert(const std::shared_ptr<Row>& row) {
    const std::string_view name = table.rowClass.TableName();
    const Key key = KeyOf(table.Checked(row), keyColumn);
    if (subKeyColumn) {
        const Key subKey = KeyOf(*row, *subKeyColumn);
        Maps::Group& group = dics->groups[key];
        // Tested before the row joins the list: for the keys (1, 5), (1, 6), (1, 5) the third row
        // raises and group 1 keeps two rows.
        if (!group.bySubKey.try_emplace(subKey, row).second)
            throw Error("{} has two rows with the keys {} and {}", name, Quote(key), Quote(subKey));
        group.rows->push_back(row);
    } else if (repeats == Repeats::Gathered) {
        dics->groups[key].rows->push_back(row);
    } else if (!dics->rows.try_emplace(key, row).second && repeats == Repeats::Refused) {
        throw Error("{} has two rows with the key {}", name, Quote(key));
    }
}

Key Index::KeyOf(const Row& row, const Column& column) const {
    // A key column is an integer or a text; for a `Real` one the `std::get` below throws.
    if (const auto* integer = std::get_if<Integer Row::*>(&column.member)) return row.**integer;
    const Text& text = row.*std::get<Text Row::*>(column.member);
    if (!text) throw Error("{} has a row without its key", table.rowClass.TableName());
    return *text;
}

const Index::Maps& Index::Built() const {
    if (!dics) throw Error("{} has no index before Initialize", table.rowClass.TableName());
    return *dics;
}

std::shared_ptr<Row> Index::Find(const Key& key) const {
    const auto* row = Lookup(Built().rows, key);
    return row ? *row : nullptr;
}

std::shared_ptr<Row> Index::Find(const Key& key, const Key& subKey) const {
    const Maps::Group* group = Lookup(Built().groups, key);
    const auto* row = group ? Lookup(group->bySubKey, subKey) : nullptr;
    return row ? *row : nullptr;
}

RowList Index::Group(const Key& key) const {
    const Maps::Group* group = Lookup(Built().groups, key);
    return group ? group->rows : nullptr;
}

}  // namespace Tables
