// The loader's way from a request to its callbacks.

#include <algorithm>

#include "content/bundles/AssetBundleManager.h"
#include "content/downloads/Copies.h"
#include "content/downloads/MultiDownMgr.h"
#include "content/update/ExtractManager.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/framework/BaseBehaviour.h"
#include "core/util/Util.h"
#include "engine/base/Text.h"

namespace Velmor::Manager {

using namespace Engine;
using Utility::Util;

namespace {

// The pause, in seconds, between two looks at a state that another routine changes.
constexpr float pollInterval = 0.1f;

}  // namespace

void AssetBundleManager::LoadAsset(const std::string& abName, AssetNames assetNames, const Type* assetType,
                                   ObjectCallback action, Script::Function func, DownLevel downLevel) {
    LoadAsset2(abName, std::move(assetNames), assetType, std::move(action), std::move(func), nullptr, downLevel);
}

void AssetBundleManager::LoadAsset2(const std::string& abName, AssetNames assetNames, const Type* assetType,
                                    ObjectCallback action, Script::Function func, BundleCallback dataFun,
                                    DownLevel downLevel) {
    // Requests are queued under the resolved name, so different spellings of one bundle share a
    // queue.
    const std::string name = ResolveForLoading(abName);
    if (name.empty()) return;
    // A record can outlive its bundle. Left in place, it would count as loaded and Serve would be
    // handed a null bundle, so it is erased and the bundle is opened anew.
    if (const auto* record = m_LoadedAssetBundles.Find(name); record && !(*record)->m_AssetBundle)
        m_LoadedAssetBundles.erase(name);

    std::vector<LoadAssetRequest>& pending = m_LoadRequests[name];
    pending.push_back(
        {assetType, std::move(assetNames), abName, std::move(func), std::move(action), std::move(dataFun)});
    // The first request starts the work and later ones just join the queue, where their own
    // downLevel has no effect. Three requests made before the bundle is open lead to one download
    // and one OnLoadAsset, which serves all three.
    if (pending.size() > 1) return;

    // The shared pointer keeps the manager alive until the download has ended and the routine has
    // started. It requires that the manager itself is owned by a shared_ptr.
    const Action serve = [self = shared_from_this(), name] { BaseBehaviour::StartCoroutine(self->OnLoadAsset(name)); };
    if (name == AppConst::ResIndexFile || dontCheckDownLoadList.contains(name))
        serve();
    else
        DownloadAllAB(name, downLevel, serve);
}

/// False when the bundle has no record.
bool AssetBundleManager::AddReference(const std::string& abName) {
    const auto* record = m_LoadedAssetBundles.Find(abName);
    if (record) ++(*record)->m_ReferencedCount;
    return record != nullptr;
}

Routine AssetBundleManager::OnLoadAsset(std::string abName) {
    const auto self = shared_from_this();  // A script may make a loader, and let go of it.
    // The cached names must be there before the look-up below, which would otherwise judge the
    // bundle without its dependencies. A bundle with none is not cached, and is asked for again at
    // each load.
    if (!m_Dependencies.contains(abName)) CacheDependencies(abName);
    auto record = GetLoadedAssetBundle(abName);
    // A queued unload is cancelled before the first wait, so that Update cannot destroy the bundle
    // while it is being served.
    RemoveAssetBundleUnloadingList(abName);

    if (record) {
        AddReference(abName);
        // One reference for the bundle and one for each dependency, the same set that
        // UnloadAssetBundle drops. On the other branch the opening itself counts them.
        for (const std::string& dependency : CachedDependencies(abName)) AddReference(dependency);
    } else {
        co_await OnLoadAssetBundle(abName);
        // In a cycle of dependencies this bundle's own open can end while a dependency is still
        // opening, and then the look-up still gives null. The wait ends when everything has a
        // record, or when nothing that could help is opening any more.
        while (!(record = GetLoadedAssetBundle(abName)) && IsStillOpening(abName)) {
            Log::Info("未加载完:" + abName);
            Log::Info("2等待" + abName);
            co_await Seconds(pollInterval);
        }
        Log::Info("OnLoadAsset--->>>" + abName);
    }

    // The queue is taken out before any callback runs. A callback that asks for the same bundle
    // then starts a new queue instead of growing the one being walked, and after a failure the
    // next request is again the first.
    auto pending = m_LoadRequests.extract(abName);
    if (!record) co_return Log::Error("OnLoadAsset22--->>>" + abName);
    if (pending.empty()) co_return Log::Info("跳出=" + abName);
    for (LoadAssetRequest& request : pending.mapped())
        co_await Serve(std::move(request), abName, record->m_AssetBundle);
}

Routine AssetBundleManager::Serve(LoadAssetRequest request, std::string abName, Ref<Bundle> bundle) {
    if (request.dataFun) co_return request.dataFun(request.resName, bundle);

    // Without a type, Object lets any asset match.
    const Type& type = request.assetType ? *request.assetType : TypeOf<Object>();
    AssetList assets;
    if (request.assetNames) {
        // The names are loaded one after another and each adds one entry, so the list keeps their
        // order and length. An absent list of names, unlike an empty one, loads the whole bundle.
        for (const std::string& assetName : *request.assetNames) {
            Log::Info("1开始加载=" + assetName);
            const auto load = bundle->LoadAsync(assetName, type);
            co_await load;
            assets.emplace_back(load->GetAsset());
            Log::Info("1加载完成=" + assetName);
        }
    } else {
        Log::Info("2开始加载=" + abName);
        const auto load = bundle->LoadAllAsync(type);
        co_await load;
        assets = load->GetAssets();
        Log::Info("2加载完成=" + abName);
    }

    if (request.sharpFunc) request.sharpFunc(assets, true);
    if (request.luaFunc) request.luaFunc(assets);
    request.luaFunc.Release();
}

Routine AssetBundleManager::OnLoadAssetBundle(std::string abName) {
    if (const auto found = m_AssetBundleLoadingList.find(abName); found != m_AssetBundleLoadingList.end()) {
        // Whoever comes second waits for the open in progress and is counted in it, so the file is
        // not opened twice.
        co_await JoinOpening(abName, found->second);
        co_return;
    }
    // Entered before the first wait, so that a routine that runs meanwhile finds this open and
    // joins it.
    const auto opening = m_AssetBundleLoadingList[abName] = std::make_shared<Opening>();
    // The stamp is taken before the file is opened. ForgetDamaged compares it later, to tell the
    // copy that failed from one stored since.
    const Location location = Locate(abName);
    // The bundle's own file starts to open before the dependencies are dealt with, and is awaited
    // after them.
    const auto open = Bundle::OpenFileAsync(location.path);

    CacheDependencies(abName);
    for (const std::string& dependency : ManifestDependencies(abName)) {
        // This is the link that IsWaitingOn follows to find a cycle, so it must be set before the
        // wait and cleared after the last dependency.
        opening->waitingOn = dependency;
        co_await OpenDependency(abName, dependency);
    }
    opening->waitingOn.clear();
    co_await open;

    Bundle* bundle = open->GetAsset<Bundle>();
    // Just a copy from the data folder is replaced, and only when it was cleared, is damaged or
    // cannot be read. For a package copy that fails, or any other failure, the bundle stays null
    // and gets no record.
    if (!bundle &&
        (location.cleared || (location.inData && (open->IsDamaged() || Copies::CannotRead(location.path))))) {
        // Whatever that does, this open goes on, once, with what takes the copy's place.
        const auto replaced = std::make_shared<Ref<Bundle>>();
        co_await Replace(abName, location.inData, replaced);
        bundle = replaced->Get();
    }
    if (bundle) {
        // The count is read after the last wait, so it includes all who joined: one opener and two
        // joiners give 3. Nothing suspends from here to the erase below, so nobody can join too
        // late to be counted.
        const auto record = std::make_shared<AssetBundleInfo>(bundle, opening->loaders);
        // If the name already has a record, that one stays and the bundle just opened is unloaded.
        if (!m_LoadedAssetBundles.emplace(abName, record).second) bundle->Unload();
        Log::Info("======assetBundle=============" + abName);
    }
    // Both steps are taken after a failed open too, or the joiners would wait for ever. They hold
    // the Opening by shared pointer, so they can still read the flag once the entry is gone.
    opening->ended = true;
    m_AssetBundleLoadingList.erase(abName);
}

Routine AssetBundleManager::JoinOpening(std::string abName, std::shared_ptr<Opening> opening) {
    ++opening->loaders;
    while (!opening->ended) {
        Log::Info("1等待" + abName);
        co_await Seconds(pollInterval);
    }
}

auto AssetBundleManager::ForgetDamaged(const std::string& abName, const std::optional<Files::Stamp>& opened,
                                       bool& unsaid) -> Replacement {
    UpdateManager* lists = BaseBehaviour::updateMgr();
    if (!lists) return Replacement::None;
    const std::string inData = PathIn(Util::DataPath(), abName), key = "res/" + abName;
    // A newer file must not be forgotten for the failure of an older one, so a changed stamp ends
    // this before anything is touched.
    if (Files::StampOf(inData) != opened) {
        Log::Info("{} has been stored again since it was opened", abName);
        return Replacement::StoredSince;
    }

    Copies::Forget(inData);
    MultiDownMgr::Instance().ForgetArrival(AppConst::ResUrl + "res/" + abName);
    // When the list cannot be written, it has said so already.
    const bool listed = lists->CheckLocalFileContain(key);
    // The entry is looked up before ForgetFile is called on it. The result is false just when the
    // entry was there and ForgetFile returned false.
    unsaid = lists->ForgetFile(abName) || !listed;
    // Asked after the copy is forgotten, because CheckDownloadAB looks for a copy in the data
    // folder first and would otherwise judge the damaged one.
    return !dontCheckDownLoadList.contains(abName) && CheckDownloadAB(abName) ? Replacement::Fetched
                                                                              : Replacement::Package;
}

Routine AssetBundleManager::Replace(std::string abName, std::optional<Files::Stamp> opened,
                                    std::shared_ptr<Ref<Bundle>> replaced) {
    bool unsaid = false;
    Replacement replacement = Replacement::None;
    Guarded([&] { replacement = ForgetDamaged(abName, opened, unsaid); });
    const auto say = [&](std::string_view outcome) {
        if (unsaid) Log::Warning("{} in the data folder does not open, and {}", abName, outcome);
    };
    if (replacement == Replacement::None) co_return;
    if (replacement == Replacement::Fetched) {
        say("is fetched again");
        co_await Fetch(abName);
    }
    // Reached for three outcomes: a file stored since, one just fetched, or the package's copy.
    // The first two get this one try.
    co_await OpenInto(abName, replaced);
    if (replacement != Replacement::Package) co_return;

    // The package's copy may be the very bytes that do not open, or may not be read at all.
    if (*replaced) co_return TakeBack(abName, opened);  // It says how that went.
    const UpdateManager* lists = BaseBehaviour::updateMgr();
    // The last resort needs a bundle that the server lists and that may be downloaded at all.
    if (lists && lists->remoteFileNameAndMD5.contains("res/" + abName) && !dontCheckDownLoadList.contains(abName)) {
        say("the package's copy does not open either, so it is fetched again");
        co_await Fetch(abName, true);
        co_await OpenInto(abName, replaced);
    } else {
        say("neither the server nor the package replaces it");
    }
}

Routine AssetBundleManager::OpenInto(std::string abName, std::shared_ptr<Ref<Bundle>> into) {
    // The path is worked out again, since the place of the current copy may have changed since the
    // first open.
    const auto open = Bundle::OpenFileAsync(GetAssetFullPath(abName));
    co_await open;
    *into = open->GetAsset<Bundle>();
}

Routine AssetBundleManager::Fetch(std::string abName, bool evenUncut) {
    // Turns the download's callback into something a routine can wait for. The flag is shared
    // because the callback holds it too, and it says that the download ended, not that it helped:
    // the caller learns that by opening the bundle.
    const auto fetched = std::make_shared<bool>(false);
    const Action done = [fetched] { *fetched = true; };
    // Download skips the CheckDownloadAB filter, which would drop the bundle when the package is
    // not cut. DownloadAllAB applies it, and takes the dependencies along.
    evenUncut ? Download({abName}, DownLevel::Middle, done) : DownloadAllAB(abName, DownLevel::Middle, done);
    while (!*fetched) co_await Seconds(pollInterval);
}

void AssetBundleManager::TakeBack(const std::string& abName, const std::optional<Files::Stamp>& replaced) {
    // Not awaited, so the bundle that has just opened is served without waiting for the copy to be
    // written.
    if (takenBack.insert(abName).second) BaseBehaviour::StartCoroutine(TakeBackFromPackage(abName, replaced));
}

Routine AssetBundleManager::TakeBackFromPackage(std::string abName, std::optional<Files::Stamp> replaced) {
    const std::string inData = PathIn(Util::DataPath(), abName);
    const auto written = std::make_shared<bool>(false);
    std::string fault;
    try {
        // A download may store the server's copy while the package's is read, and that one stays.
        co_await Require(BaseBehaviour::extractMgr(), "the extract manager").ExtractFile("res/" + abName, [=] {
            // Stores the file only while the data folder is still as it was when the open failed,
            // and notes the answer for the steps below.
            return *written = Files::StampOf(inData) == replaced;
        });
        if (*written) Require(BaseBehaviour::updateMgr(), "the update manager").RecordPackageFile(abName);
    } catch (const std::exception& error) {
        fault = error.what();
    }
    // The fault is tested first, because an error can come after the flag was set, for instance
    // from RecordPackageFile.
    if (!fault.empty())
        Log::Warning(
            "{} in the data folder does not open, and could not be taken back from the package, whose copy "
            "is read in its place until a start takes it back: {}",
            abName, fault);
    else if (*written)
        Log::Warning("{} in the data folder does not open, and is taken back from the package", abName);
    else
        Log::Info("{} has been stored again since it was found not to open", abName);
}

/// Counts one reference of the dependency, opening it if nobody else is about to.
Routine AssetBundleManager::OpenDependency(std::string abName, std::string dependency) {
    if (AddReference(dependency)) co_return;

    // Say A and B depend on each other. A opens and waits on B, and B then comes to A. The chain
    // from A leads to B, so B does not wait and just adds itself to A's loaders, making A's first
    // count 2.
    if (IsWaitingOn(dependency, abName)) {
        ++m_AssetBundleLoadingList.at(dependency)->loaders;  // A cycle: to wait for it would be to wait for ever.
    } else if (m_LoadRequests.contains(dependency)) {
        // The dependency was requested by itself and may still be downloading, so it is not opened
        // from here. If that request fails, both lists lose the name and the loop ends without a
        // reference.
        while (!AddReference(dependency) &&
               (m_LoadRequests.contains(dependency) || m_AssetBundleLoadingList.contains(dependency))) {
            Log::Info("3等待" + dependency);
            co_await Seconds(pollInterval);
        }
    } else {
        // Opens the dependency or joins its open. Either way the reference is counted through the
        // Opening's loaders.
        co_await OnLoadAssetBundle(dependency);
    }
}

/// Whether the open of `waiter` cannot end before that of `abName`, which is in progress.
bool AssetBundleManager::IsWaitingOn(const std::string& waiter, const std::string& abName) const {
    auto opening = m_AssetBundleLoadingList.find(waiter);
    // Each step follows one link, and there are no more links than opens in progress. The bound
    // ends the walk in a cycle that does not pass through abName.
    for (std::size_t steps = m_AssetBundleLoadingList.size(); steps > 0; --steps) {
        if (opening == m_AssetBundleLoadingList.end()) break;
        if (opening->first == abName) return true;
        opening = m_AssetBundleLoadingList.find(opening->second->waitingOn);
    }
    return false;
}

/// In a cycle, a bundle's own open ends before that of its dependency.
bool AssetBundleManager::IsStillOpening(const std::string& abName) const {
    const auto isOpening = [&](const std::string& name) { return m_AssetBundleLoadingList.contains(name); };
    // Dependencies matter only once the bundle has a record of its own. Without one its open has
    // failed, and waiting for them would not help.
    return isOpening(abName) ||
           (m_LoadedAssetBundles.contains(abName) && std::ranges::any_of(CachedDependencies(abName), isOpening));
}

}  // namespace Velmor::Manager
