// Util: paths, files and versions.

#include <filesystem>

#include "content/store/DataStore.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"

namespace Velmor::Utility {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Unlike the standard library's, that of ".meta" is ".meta".
std::string ExtensionOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    // The last dot decides, so "a.tar.gz" gives ".gz". A name without a dot, or with its last dot
    // at the very end, gives the empty text.
    return dot == name.npos || dot + 1 == name.size() ? "" : name.substr(dot);
}

/// The files and real folders below `folder`, parents first, but for the tree of `except`.
std::vector<fs::directory_entry> ListTree(const fs::path& folder, const fs::path& except) {
    std::vector<fs::directory_entry> entries;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        // The walk steps over `except` without entering it, so a destination inside the source is
        // not copied into itself. The comparison is of paths, not of what they lead to, so the
        // caller must spell both the same way. A link to a file counts as a regular file and is
        // listed.
        if (entry->path() == except)
            entry.disable_recursion_pending();
        else if (entry->is_regular_file() || (entry->is_directory() && !entry->is_symlink()))
            entries.push_back(*entry);
    }
    return entries;
}

}  // namespace

std::string Util::DataPath() {
    const Device& device = Device::Current();
    // Only a desktop in debug mode uses the project's own folder; a mobile device keeps to its
    // persistent folder even then.
    if (!device.IsMobile() && AppConst::DebugMode) return device.applicationDataPath + "/Res_new/";
    return device.persistentDataPath + "/Tessary/";
}

std::string Util::AppContentPath() {
    const Device& device = Device::Current();
    return device.platform == Platform::IOS ? device.applicationDataPath + "/Raw/" : device.streamingAssetsPath + "/";
}

std::string Util::LuaPath() {
    // In debug mode this is not below `DataPath()`, and mobile devices are no exception.
    return AppConst::DebugMode ? Device::Current().applicationDataPath + "/lua/" : DataPath() + "lua/";
}

std::string Util::LuaPath(std::string_view name) {
    // Built on `DataPath()` and not on `LuaPath()`, whose debug folder is a different one. "a" and
    // "a.lua" give the same path.
    return fmt::format("{}lua/{}{}", DataPath(), name, name.ends_with(".lua") ? "" : ".lua");
}

std::string Util::GetFileText(const std::string& path) { return Files::ReadText(path); }

void Util::CopyDir(const std::string& srcDir, const std::string& destDir, const std::optional<std::string>& filter) {
    if (!Files::FolderExists(srcDir)) return;
    const fs::path source = fs::canonical(srcDir);
    // Both ends are resolved, so that `ListTree` can recognise the destination when the walk meets
    // it. `canonical` fails on a path that does not exist, hence `absolute` for a new destination.
    const fs::path destination = Files::FolderExists(destDir) ? fs::canonical(destDir) : fs::absolute(destDir);
    // Listed in full before anything is written, so the walk never meets what the copy itself
    // creates.
    const std::vector<fs::directory_entry> entries = ListTree(source, destination);

    DataStore::CreateFolder(destination);
    // Parents come first in the list, so a folder is there before its contents are copied.
    for (const fs::directory_entry& entry : entries) {
        // Only a path such as "a/b.txt" has a parent; "b.txt" lies in the top folder, where the
        // filter applies. Without a filter the comparison is always unequal, and every file is
        // copied.
        const fs::path relative = entry.path().lexically_relative(source);
        if (entry.is_directory())
            DataStore::CreateFolder(destination / relative);
        else if (relative.has_parent_path() || ExtensionOf(relative) != filter)
            DataStore::Copy(entry.path(), destination / relative);
    }
}

std::string Util::md5file(const std::string& file) {
    try {
        return Md5::HexOfFile(file);
    } catch (const std::exception& error) {
        throw Error("md5file() fail, error:{}", error.what());
    }
}

std::shared_ptr<Define::VersionInfo> Util::GetVersionInfo(const std::string& verfile) {
    return Files::Exists(verfile) ? InitVersionInfo(GetFileText(verfile)) : nullptr;
}

std::shared_ptr<Define::VersionInfo> Util::InitVersionInfo(std::string_view content) {
    const std::vector<std::string> parts = Text::Split(content, '.');
    return parts.size() < 3 ? nullptr : std::make_shared<Define::VersionInfo>(parts[0], parts[1], parts[2]);
}

}  // namespace Velmor::Utility
