/*
 * Converts between a bundle in memory and its zip archive. Reading takes the name and the list of
 * offered files from the JSON index, then copies the other entries into the map; packing writes a
 * new index from the same fields. A fault in the index surfaces as Damaged, which callers can tell
 * from a failed read.
 */
#include "engine/assets/BundleFile.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/base/Zip.h"
#include "engine/types/ContentNode.h"

namespace Engine {
namespace {

constexpr const char* indexName = "bundle.json";

}  // namespace

BundleFile BundleFile::Read(const Zip::Reader& archive) {
    const Zip::Entry* indexEntry = archive.Find(indexName);
    if (!indexEntry) throw Damaged("{} is missing", indexName);
    const std::string indexText = archive.Read(*indexEntry);
    BundleFile bundle;
    try {
        const ContentNode index = ContentNode::Parse(indexText, indexName);
        bundle.name = index["name"].Text();
        for (const ContentNode& path : index["assets"].Elements()) bundle.listed.push_back(path.Text());
    } catch (const Error& error) {
        throw Damaged(error.what());
    }
    // The index is left out, since Pack writes its own and would otherwise store it twice.
    for (const Zip::Entry& entry : archive.Entries())
        if (!entry.isFolder && entry.name != indexName) bundle.files[entry.name] = archive.Read(entry);
    for (const std::string& path : bundle.listed)
        if (!bundle.files.contains(path)) throw Damaged("{}: {} is no such entry", indexName, path);
    return bundle;
}

std::string BundleFile::Pack() const {
    std::vector<std::string> quoted;
    quoted.reserve(listed.size());
    for (const std::string& path : listed) quoted.push_back(Text::QuoteJson(path));
    std::vector<Zip::Item> items{
        {indexName, fmt::format(R"({{"name": {}, "assets": [{}]}})", Text::QuoteJson(name), Text::Join(quoted, ", "))}};
    // The map runs in path order, whatever order the files were added in.
    for (const auto& [path, bytes] : files) items.push_back({path, bytes});
    return Zip::Pack(items);
}

}  // namespace Engine
