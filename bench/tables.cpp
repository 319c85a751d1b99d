// Loading a large table beside the bare parse of its file, and a look-up in a large table beside one in a small.

#include <simdjson.h>

#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "support/Ratio.h"
#include "tables/TableManager.h"

namespace {

constexpr int many = 50'000, few = 500;

std::string WriteItems(int count) {
    std::string text = R"({"name":"ItemTable","items":[)";
    for (int id = 0; id < count; ++id) {
        text += id == 0 ? "{" : ",{";
        for (const Tables::Column& column : ItemTableItem::Described().columns) {
            const std::string value = column.name == "icon" ? fmt::format("\"icon_{}\"", id) : std::to_string(id);
            text += fmt::format("\"{}\":{},", column.name, value);
        }
        text.back() = '}';
    }
    const std::string file = Velmor::Utility::Util::DataPath() + "Tables/ItemTable.bytes";
    Engine::Files::Write(file, text + "]}");
    return file;
}

/// Both sides ask for the same number of different rows, spread over the whole table.
Bench::Body LookUpAmong(int count) {
    WriteItems(count);
    const auto manager = std::make_shared<TableManager>();
    manager->loadOneTable("ItemTable");
    return [=](benchmark::State& run) {
        int turn = 0;
        for (auto _ : run) benchmark::DoNotOptimize(manager->GetItemTableByKey(++turn % few * (count / few)));
    };
}

}  // namespace

void Bench::Register() {
    Body small = LookUpAmong(few);
    Compare({"A look-up in 50,000 rows", LookUpAmong(many)}, {"in 500 rows", std::move(small)}, 1.5);

    const std::string file = WriteItems(many);
    const auto load = [](benchmark::State& run) {
        for (auto _ : run) TableManager().loadOneTable("ItemTable");
    };
    const auto parse = [file](benchmark::State& run) {
        for (auto _ : run) {
            simdjson::dom::parser parser;
            benchmark::DoNotOptimize(parser.load(file).error());
        }
    };
    Compare({"Load and index 50,000 rows", load}, {"bare simdjson parse of the file", parse}, 3);
}
