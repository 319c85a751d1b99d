// The resource manager's files in the data folder: head images and snapshots.

#include <algorithm>
#include <vector>

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ResourceManager.h"
#include "content/store/DataStore.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace Velmor::Manager {

using namespace Engine;
using Utility::Util;

namespace {

// Used both to filter the folder and to build the lookup key, so the two sides must agree:
// LoadIcon("1001") looks for "1001.jpg".
constexpr const char* iconSuffix = ".jpg";
constexpr const char* firstSnapshot = "snapshot_a.txt";
constexpr const char* secondSnapshot = "snapshot_b.txt";
constexpr const char* difference = "diff.txt";

bool IsStored(const char* name) { return Files::Exists(Util::DataPath() + name); }

// A missing file reads as an empty list, so DiffSnapshot can compare without checking for either
// snapshot.
std::vector<std::string> ReadNames(const char* name) {
    return IsStored(name) ? Text::Lines(Files::ReadText(Util::DataPath() + name)) : std::vector<std::string>();
}

}  // namespace

void ResourceManager::LoadLocalIconDic() {
    const std::string folder = Util::DataPath() + "cacheHeadIcon/";
    std::vector<std::string> names;
    try {
        // Created before it is listed, so that a first start finds an empty folder and not a
        // missing one.
        DataStore::CreateFolder(folder);
        names = Files::ListRecursively(folder);
    } catch (const std::exception& error) {
        // The cache only saves downloads, which are then fetched again: no start waits for it.
        return Log::Warning("the head-image cache is skipped: {}", std::string_view(error.what()));
    }
    for (const std::string& name : names) {
        // Keeps only images directly in the folder: "1001.jpg" passes, while "old/1001.jpg" and
        // "1001.png" are skipped. The suffix test is case-sensitive, so "1001.JPG" is skipped too.
        if (!name.ends_with(iconSuffix) || Text::Contains(name, '/')) continue;
        const std::string bytes = Files::Read(folder + name);
        Texture& texture = Create<Texture>();
        texture.Decode(bytes);
        iconDic[name] = ChangeToSprite(texture);  // One that it replaces may still be on show.
        Log::Info("````icon:   " + name);
    }
}

Sprite& ResourceManager::ChangeToSprite(Texture& texture) const { return Create<Sprite>(texture); }

// Takes the key without its extension, and gives null when no such image was read.
Sprite* ResourceManager::LoadIcon(const std::string& key) const {
    const auto found = iconDic.find(key + iconSuffix);
    return found == iconDic.end() ? nullptr : found->second.Get();
}

void ResourceManager::TakeSnapshot() const {
    if (AppConst::DebugMode) return;
    std::string lines;
    for (const auto& [name, record] : Bundles().LoadedAssetBundles()) lines += name + '\n';
    // The first call fills snapshot_a.txt; later calls overwrite snapshot_b.txt until
    // ClearSnapshot removes both and the sequence starts again.
    DataStore::Write(Util::DataPath() + (IsStored(firstSnapshot) ? secondSnapshot : firstSnapshot), lines);
}

void ResourceManager::ClearSnapshot() const {
    if (AppConst::DebugMode) return;
    for (const char* name : {firstSnapshot, secondSnapshot, difference}) DataStore::Remove(Util::DataPath() + name);
}

void ResourceManager::DiffSnapshot() const {
    if (AppConst::DebugMode) return;
    // Takes the second snapshot if only the first exists. If neither does, this fills the first,
    // the second still reads as empty, and nothing is reported.
    if (!IsStored(secondSnapshot)) TakeSnapshot();
    const std::vector<std::string> before = ReadNames(firstSnapshot);
    std::string lines;
    for (const std::string& name : ReadNames(secondSnapshot)) {
        // With a and b in the first snapshot and b and c in the second, only c is reported. A
        // bundle that went away in between, like a, is not mentioned.
        if (name.empty() || std::ranges::count(before, name) > 0) continue;
        Log::Error("Remain file:>>>" + name);
        lines += name + '\n';
    }
    if (!lines.empty()) DataStore::Write(Util::DataPath() + difference, lines);
}

std::optional<std::string> ResourceManager::ReadLocal(std::string_view path, bool asText) {
    const auto file = Files::Inside(Util::DataPath(), path);
    // None covers both a path that Files::Inside does not resolve and a file that does not exist;
    // an empty file gives an empty string instead.
    if (!file || !Files::Exists(*file)) return std::nullopt;
    return asText ? Files::ReadText(*file) : Files::Read(*file);
}

}  // namespace Velmor::Manager
