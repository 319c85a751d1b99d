/*
 * Collects the files of a data folder by their paths within it, turning JSON tables into packed
 * ones, and zips such sets.
 */
#include "pack/DataFolders.h"

#include "engine/base/Zip.h"
#include "tables/files/BinaryTable.h"

namespace Pack::DataFolders {

using namespace Engine;

namespace {

constexpr std::string_view tableSuffix = ".json";

void Lay(const Job& job, const std::string& from, bool areTables, Job::FileSet& files) {
    for (const std::string& path : job.sources.Below(from)) {
        // Cuts off the folder and its slash: from "Tables", the path "Tables/a/Item.json" leaves
        // "a/Item.json", which is then stored as "a/Item.bytes".
        const std::string name = path.substr(from.size() + 1);
        if (!areTables || !name.ends_with(tableSuffix)) {
            files[name] = job.sources.ReadFile(path);
            continue;
        }
        const std::string table = name.substr(0, name.size() - tableSuffix.size());
        try {
            files[table + ".bytes"] = Tables::PackTable(table, job.sources.ReadFile(path));
        } catch (const Error& error) {
            throw Error("{}: {}", path, error.what());
        }
    }
}

}  // namespace

Job::FileSet Shipped(const Job& job, const std::string& folder) {
    Job::FileSet files;
    Lay(job, folder, folder == tables, files);
    return files;
}

Job::FileSet Newest(const Job& job, const std::string& folder) {
    Job::FileSet files = Shipped(job, folder);
    // Laid second into the same map, so an updated file replaces the shipped one of the same name
    // and a new one is added.
    Lay(job, "Updates/" + folder, folder == tables, files);
    return files;
}

std::string Archive(const Job::FileSet& files) {
    std::vector<Zip::Item> items;
    // The map yields the names in sorted order, so the order of items does not vary. The digests
    // that PackPatch and PackConfiguration take of an archive rely on that.
    for (const auto& [name, bytes] : files) items.push_back({name, bytes});
    return Zip::Pack(items);
}

}  // namespace Pack::DataFolders
