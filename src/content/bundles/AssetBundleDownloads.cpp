// What the loader fetches from the content server.

#include "content/bundles/AssetBundleManager.h"
#include "content/downloads/MultiDownMgr.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"

namespace Velmor::Manager {

using namespace Engine;
using Utility::Util;

namespace {

constexpr int singleFileTimeout = 60;

UpdateManager& Lists() { return Require(BaseBehaviour::updateMgr(), "the update manager"); }

/// The time only defeats caches.
std::string AddressOf(const std::string& abName) {
    return AppConst::ResUrl + "res/" + abName + "?v=" + Util::RandomTime();
}

/// False, having removed the file and said why, when the server's list gives the bundle another digest.
bool HasListedDigest(const std::string& abName, const std::string& path) {
    const std::string* listed = Lists().remoteFileNameAndMD5.Find("res/" + abName);
    if (!listed) return true;
    const std::string expected = Text::ToLower(Text::Trim(*listed)), found = Md5::HexOfFile(path);
    if (found == expected) return true;
    Log::Warning("{} arrived with the digest {} instead of {}, and is not kept", abName, found, expected);
    Files::Remove(path);
    return false;
}

}  // namespace

bool AssetBundleManager::CheckDownloadAB(const std::string& abName) const {
    if (!AppConst::bDoCutFirstPackage) return false;
    if (CheckExistAssetOutSide(abName)) return Lists().IsAssetBundleNeedUpdate(abName);
    return !Lists().CheckInnerFileContain("res/" + abName) || Lists().IsAssetBundleNeedUpdate("res/" + abName);
}

void AssetBundleManager::DownloadAllAB(const std::string& abName, DownLevel downLevel, Action then) {
    Names selected = ManifestDependencies(abName);
    selected.insert(selected.begin(), abName);
    std::erase_if(selected, [&](const std::string& name) { return !CheckDownloadAB(name); });
    if (selected.empty()) return then();

    MultiDownMgr& downloader = MultiDownMgr::Instance();
    Names urls, paths;
    for (const std::string& name : selected) {
        urls.push_back(AddressOf(name));
        paths.push_back(PathIn(Util::DataPath(), name));
        if (const auto* md5 = Lists().remoteFileNameAndMD5.Find("res/" + name))
            downloader.ExpectDigest(paths.back(), *md5);
    }
    downloader.CsSomeRequest(urls, paths, downLevel, [selected, then] {
        // A list that cannot be written costs a later download, not this load.
        for (const std::string& name : selected) Guarded([&] { Lists().CheckSaveFile(name); });
        then();
    });
}

void AssetBundleManager::PreDownloadAllAB(const std::string& abName, DownLevel downLevel, Script::Table table,
                                          Script::Function func) {
    const std::string name = ResolveForLoading(abName);
    if (!name.empty()) DownloadAllAB(name, downLevel, [=] { CallWithTable(table, func, abName); });
}

Routine AssetBundleManager::DownloadDynamicRes(std::string abName, Script::Table table, Script::Function func) {
    if (AdmitName(abName)) {
        const std::string path = PathIn(Util::DataPath(), abName);
        const Action record = [abName, path] {
            if (HasListedDigest(abName, path)) Lists().CheckSaveFile(abName);
        };
        // Started by itself, so that a file that cannot be written ends only the download.
        co_await BaseBehaviour::StartCoroutine(
            Lists().DownloadFileWithoutCheck(AddressOf(abName), path, singleFileTimeout, 0, record));
    }
    CallWithTable(table, func);
}

}  // namespace Velmor::Manager
