// What the loader fetches from the content server.

#include "content/bundles/AssetBundleManager.h"
#include "content/downloads/MultiDownMgr.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"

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

/// What the server's list says of the bundle.
ListedFile Listing(const std::string& abName) {
    // The server's list has its keys below "res/", while bundle names come without that folder. A
    // bundle that is not listed gets an empty digest.
    const std::string* md5 = Lists().remoteFileNameAndMD5.Find("res/" + abName);
    return {abName, md5 ? *md5 : ""};
}

}  // namespace

// A package that was not cut needs no download. Otherwise a copy in the data folder decides first,
// and is fetched again when the update manager calls it outdated. With no such copy, the bundle is
// fetched when the package's list lacks it or its entry is outdated.
bool AssetBundleManager::CheckDownloadAB(const std::string& abName) const {
    if (!AppConst::bDoCutFirstPackage) return false;
    if (CheckExistAssetOutSide(abName)) return Lists().IsAssetBundleNeedUpdate(abName);
    return !Lists().CheckInnerFileContain("res/" + abName) || Lists().IsAssetBundleNeedUpdate("res/" + abName);
}

void AssetBundleManager::DownloadAllAB(const std::string& abName, DownLevel downLevel, Action then) {
    Names selected = ManifestDependencies(abName);
    // The bundle goes ahead of its dependencies, and then whatever needs no download is dropped.
    // For A with dependencies B and C, of which just C is outdated, the list shrinks from A, B, C
    // to C.
    selected.insert(selected.begin(), abName);
    std::erase_if(selected, [&](const std::string& name) { return !CheckDownloadAB(name); });
    Download(std::move(selected), downLevel, std::move(then));
}

void AssetBundleManager::Download(Names selected, DownLevel downLevel, Action then) {
    // With nothing to fetch, the callback runs before this returns, so a caller must have its
    // state ready before it calls.
    if (selected.empty()) return then();

    MultiDownMgr& downloader = MultiDownMgr::Instance();
    Names urls, paths;
    for (const std::string& name : selected) {
        urls.push_back(AddressOf(name));
        paths.push_back(PathIn(Util::DataPath(), name));
        // Addresses and paths match by index. The digest is announced for each path before the
        // request that fetches it is made.
        downloader.ExpectDigest(paths.back(), Listing(name), BodyKind::Bundle);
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
    // The lambda copies the caller's strings, since it may run long after this returns. A name
    // that did not resolve ends here without a call to the function.
    if (!name.empty()) DownloadAllAB(name, downLevel, [=] { CallWithTable(table, func, abName); });
}

Routine AssetBundleManager::DownloadDynamicRes(std::string abName, Script::Table table, Script::Function func) {
    // A refused name skips the download but still reaches the script call below.
    if (AdmitName(abName)) {
        // Started by itself, so that a file that cannot be written ends only the download.
        co_await BaseBehaviour::StartCoroutine(
            Lists().DownloadListedFile(AddressOf(abName), PathIn(Util::DataPath(), abName), singleFileTimeout, 0,
                                       Listing(abName), BodyKind::Bundle, [abName] { Lists().CheckSaveFile(abName); }));
    }
    CallWithTable(table, func);
}

}  // namespace Velmor::Manager
