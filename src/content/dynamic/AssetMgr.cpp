// Choosing the source of a dynamic resource, the cache, and the two queues.

#include "content/dynamic/AssetMgr.h"

#include <deque>

#include "content/downloads/Copies.h"
#include "core/config/AppConst.h"
#include "core/extensions/HashMap.h"
#include "core/util/Util.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "platform/sdk/VelmorSDKManager.h"

using namespace Engine;
using Velmor::Utility::Util;

namespace {

using Job = AssetMgr::Job;

constexpr int missingFileEvent = 40400;

/// Loads its requests one at a time.
class RequestQueue {
public:
    // The loop, not recursion, works through answers that come inside the call: with three cached
    // requests waiting, each Answer clears busy, its nested Step returns at once, and the loop
    // takes the next. A load that ends later finds stepping false, and its Answer starts the loop
    // again.
    void Step() {
        // A request that ends inside the call comes back here, and leaves the next to this loop.
        if (std::exchange(stepping, true)) return;
        while (!busy && !waiting.empty()) {
            // The lambdas below hold this pointer, so the request outlives its place in the queue
            // until its load has ended.
            const std::shared_ptr<LoaderRes> request = std::move(waiting.front());
            waiting.pop_front();
            busy = true;
            AssetMgr::LoadRes(
                request->resUrl, [=, this](std::string) { Answer(request->callback, request->resUrl); }, request->type,
                [=, this](Job) { Answer(request->errorFun, request->resUrl); }, request->isLoadIndex, request->isLoop);
        }
        stepping = false;
    }

    std::deque<std::shared_ptr<LoaderRes>> waiting;

private:
    // Both ends of a load come here, and nothing else clears busy, so a load that ended without
    // either callback would hold the queue. An exception from the callback is swallowed for the
    // same reason: the next request must still start.
    void Answer(const NameCallback& callback, const std::string& resUrl) {
        try {
            if (callback) callback(resUrl);
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the caller's own affair.
        }
        // Cleared only after the callback. A request that the callback adds therefore waits its
        // turn, and in the local queue it is sorted into place before the next one is chosen.
        busy = false;
        Step();
    }

    bool busy = false;
    bool stepping = false;
};

// The state of all loads, reached through Lasting. The two queues step independently, so one
// queued local load and one queued download can be under way together; direct calls of LoadRes
// pass both by.
struct Loads {
    HashMap<std::string, Job> AllResMap;
    RequestQueue loaderResList;
    RequestQueue loaderLocalResList;
    std::string loadSceneName;
    NameCallback loadSceneCallback;
};

void Call(const JobCallback& callback, const Job& job) {
    if (callback) callback(job);
}

/// Null when the path is not cached.
Job AnswerFromCache(const std::string& pathName, const JobCallback& callback, const AnyValue& target) {
    Job cached = AssetMgr::GetRes(pathName);
    if (!cached) return nullptr;
    // The cached job is shared, so the latest asker's target replaces the earlier one. It is set
    // before the callback, which may read it.
    cached->target = target;
    Call(callback, cached);
    return cached;
}

// Wraps the asker's callback so that a finished job enters the cache first. If two loads of one
// path overlap, emplace keeps the job that finished first, and both askers are given that one, so
// what a callback receives is what GetRes finds.
JobCallback CacheThen(const std::string& pathName, JobCallback callback) {
    return [pathName, callback = std::move(callback)](Job job) {
        if (Lasting<Loads>().AllResMap.emplace(pathName, job).second) job->resName = pathName;
        Call(callback, AssetMgr::GetRes(pathName));
    };
}

// Reads at once, so a callback runs before this returns. The job does not enter the cache. On
// failure `errorback` gets the job without data, while the return value is null.
Job ReadBytes(const std::string& file, const std::string& pathName, const JobCallback& callback, AnyValue target,
              const JobCallback& errorback) {
    Job job = std::make_shared<LoaderBytesVO>();
    job->resPath = file;
    job->resName = pathName;
    job->type = &TypeOf<Object>();
    job->target = std::move(target);
    // Only the read is guarded. The callback runs outside, so that an exception of its own is not
    // taken for an unreadable file.
    if (Guarded([&] { job->data = AnyValue(Files::Read(file)); })) {
        Call(callback, job);
        return job;
    }
    Log::Info("byte资源为null" + file);
    Call(errorback, job);
    return nullptr;
}

// A stable sort into three groups: index 0, index 1, and everything else. Waiting indexes 2, 0, 1,
// 0 become 0, 0, 1, 2, and equal ones keep their order of asking. The request under way has
// already left the deque and is not affected.
void OrderByIndex(std::deque<std::shared_ptr<LoaderRes>>& requests) {
    if (requests.size() < 2) return;
    const std::array groups{&AssetMgr::LoaderResList0, &AssetMgr::LoaderResList1, &AssetMgr::LoaderResList2};
    for (auto* group : groups) group->clear();
    for (auto& request : requests) groups[request->index == 0 ? 0 : request->index == 1 ? 1 : 2]->push_back(request);
    requests.clear();
    // The exchange empties each scratch list as it is read, so these static lists keep no request
    // alive afterwards.
    for (auto* group : groups)
        for (auto& request : std::exchange(*group, {})) requests.push_back(std::move(request));
}

}  // namespace

void AssetMgr::StartRoutine(Routine routine) {
    if (LoadMonoBehaviour)
        LoadMonoBehaviour->StartRoutine(std::move(routine));
    else
        Util::StartCoroutine(std::move(routine));
}

// In update mode the load may pass through several sources. A damaged data copy is forgotten and
// the function calls itself, which may now choose the package; if that fails too, its list entry
// goes and the next call downloads. Only the callbacks report the final outcome, since the job
// returned belongs to the first attempt.
Job AssetMgr::LoadAssetBundle(const std::string& pathName, JobCallback callback, AssetType resType, AnyValue target,
                              JobCallback errorback, bool isLoadIndex, bool isLoop) {
    const auto entry = GetFileBundleInfo(pathName);
    if (!entry) {
        Log::Error("找不到AssetBundle: " + pathName);
        Call(errorback, nullptr);
        return nullptr;
    }
    // A null type would make LoadDataPath return raw bytes past the cache, so it is filled in
    // before any source is chosen.
    if (!resType) resType = &TypeOf<Bundle>();
    const std::string bundleName = entry->bundleName;

    if (!AppConst::UpdateMode)
        return LoadDataPath(bundleName, pathName, resType, callback, target, errorback, isLoadIndex);

    const std::string shipped = GetWWWStreamingAssetsPath() + "DynamicRes/" + bundleName;
    // The package's path is offered only when the package's own list gives the digest that the
    // server's list gives.
    const Copies::Copy copy = CurrentCopy(*entry, CheckMd5FileStreamingAssets(bundleName, entry->vData) ? shipped : "");
    // A copy that fails to open is forgotten, and the same load goes on, once, with what takes its place.
    const auto instead = [=](const std::function<void()>& forget) {
        // Builds an error callback that ignores the failed job, runs `forget`, and repeats the
        // load with the original callbacks. `forget` has to change what CurrentCopy will find, or
        // the same copy could be chosen again.
        return [=](const Job&) {
            forget();
            LoadAssetBundle(pathName, callback, resType, target, errorback, isLoadIndex, false);
        };
    };
    if (copy.source == Copies::Source::Data) {
        const auto goOn = instead([file = copy.path] {
            Log::Warning("{} does not open, and is fetched again or taken from the package", file);
            Copies::Forget(file);
        });
        // Sorts the failures of a data copy. A stale one loads again without forgetting anything;
        // a damaged or unreadable one is forgotten first; any other failure, and the null job that
        // LoadDataPath gives for a missing file, ends at `errorback`.
        const auto failed = [=, file = copy.path](const Job& job) {
            if (job && job->isStale) return instead([] {})(job);  // Another file, which stays until one replaces it.
            job && (job->isDamaged || Copies::CannotRead(file)) ? goOn(job) : Call(errorback, job);
        };
        return LoadDataPath(bundleName, pathName, resType, callback, target, failed, isLoadIndex);
    }
    // The asker's `errorback` is not called at this stage: it travels inside the repeated load,
    // which can still succeed from the server.
    if (copy.source == Copies::Source::Package)
        return LoadStreamingAssetsPath(shipped, pathName, resType, callback, target, instead([=] {
                                           Log::Error("本地加载文件找不到" + shipped);
                                           // Without its entry, the next
                                           // CheckMd5FileStreamingAssets answers false for this
                                           // bundle, which is what keeps the repeated load from
                                           // coming back here.
                                           ForgetPackageCopy(bundleName);
                                       }));

    const std::string address = AddressOf(*entry);
    // The server is the last source, so its failure goes straight to the asker, together with the
    // loader's job.
    const auto failed = [address, errorback](Job job) {
        Log::Error("远程加载文件找不到" + address);
        Call(errorback, job);
    };
    return LoadWWWPath(address, pathName, resType, callback, target, failed, isLoadIndex, isLoop);
}

// The cache is asked by `pathName`, not by address, so a path that is already loaded is answered
// without a request even if the address differs.
Job AssetMgr::LoadWWWPath(const std::string& newPasth, const std::string& pathName, AssetType type,
                          JobCallback callback, AnyValue target, JobCallback errorFun, bool isLoadIndex, bool isLoop) {
    if (Job cached = AnswerFromCache(pathName, callback, target)) return cached;
    // The two zeros stand where LoadWeb passes its timeout and its number of attempts.
    return LoaderBytesVO::Load(false, newPasth, pathName, type, CacheThen(pathName, callback), target, errorFun, 0, 0,
                               isLoadIndex, isLoop);
}

Job AssetMgr::LoadStreamingAssetsPath(const std::string& newPasth, const std::string& pathName, AssetType type,
                                      JobCallback callback, AnyValue target, JobCallback errorFun) {
    if (Job cached = AnswerFromCache(pathName, callback, target)) return cached;
    return LoaderBytesVO::Load(true, newPasth, pathName, type, CacheThen(pathName, callback), target, errorFun);
}

// The file is checked before the cache, so a path whose file has gone fails even while its job is
// cached.
Job AssetMgr::LoadDataPath(const std::string& urlName, const std::string& pathName, AssetType type,
                           JobCallback callback, AnyValue target, JobCallback errorback, bool isLoadIndex) {
    const std::string file = DataPath() + urlName;
    // A name that leads out of the data folder is answered like a missing file, before anything is
    // opened.
    if (!Files::Inside(DataPath(), urlName) || !Files::Exists(file)) {
        BaseBehaviour::velmorsdkMgr()->SendEvent(missingFileEvent, "找不到文件:" + file);
        Log::Error("本地找不到文件==" + file);
        Call(errorback, nullptr);
        return nullptr;
    }
    // Must come before the cache, which may hold this path's bundle; whoever asks without a type
    // expects bytes.
    if (!type) return ReadBytes(file, pathName, callback, target, errorback);
    if (Job cached = AnswerFromCache(pathName, callback, target)) return cached;
    return LoaderBytesVO::Load(true, file, pathName, type, CacheThen(pathName, callback), target, errorback, 0, 0,
                               isLoadIndex);
}

Job AssetMgr::LoadRes(const std::string& resUrl, NameCallback callback, AssetType type, JobCallback errorFun,
                      bool isLoadIndex, bool isLoop) {
    // Unlike AnswerFromCache, this leaves the cached job's target as it was.
    if (Job cached = GetRes(resUrl)) {
        if (callback) callback(resUrl);
        return cached;
    }
    const auto loaded = [request = LoaderRes{callback}](Job job) { request.LoadCom(job); };
    return LoadAssetBundle(resUrl, loaded, type, {}, errorFun, isLoadIndex, isLoop);
}

void AssetMgr::AddLoadResList(const std::string& resUrl, NameCallback callback, AssetType type, NameCallback errorFun,
                              int index, bool isLoadIndex, bool isLoop) {
    // Decided once, when asked. A data file whose digest is not known yet counts as not local and
    // joins the downloads, but LoadAssetBundle chooses the source afresh when its turn comes.
    const bool isLocal = CheckUpdateFile(resUrl);
    RequestQueue& queue = isLocal ? Lasting<Loads>().loaderLocalResList : Lasting<Loads>().loaderResList;
    // For a local file the caller's last two flags are overridden: `isLoadIndex` becomes true and
    // `isLoop` false.
    queue.waiting.push_back(std::make_shared<LoaderRes>(callback, resUrl, type, errorFun, index, isLocal || isLoadIndex,
                                                        !isLocal && isLoop));
    // `index` orders only the local queue. It is sorted after each addition and before Step, so an
    // urgent newcomer can be the next to start.
    if (isLocal) OrderByIndex(queue.waiting);
    queue.Step();
}

void AssetMgr::LoadScene(const std::string& sceneName, const std::optional<std::string>&, NameCallback callback) {
    Loads& loads = Lasting<Loads>();
    loads.loadSceneName = sceneName;
    loads.loadSceneCallback = std::move(callback);
    const auto loaded = [&loads](Job) {
        if (loads.loadSceneCallback) loads.loadSceneCallback(loads.loadSceneName);
    };
    // The list is searched in lower case with '@' for '/', so "Scenes/Main" finds the entry
    // "scenes@main".
    LoadAssetBundle("Scenes/" + sceneName, loaded, &TypeOf<SceneAsset>());
}

// The key is the path as the caller wrote it. It is not lowered as GetFileBundleInfo lowers it, so
// look up and remove with the spelling used for loading.
Job AssetMgr::GetRes(const std::string& resUrl) { return Lasting<Loads>().AllResMap.Get(resUrl); }

// The job's `resName` is its key, so it must be set before the call.
void AssetMgr::AddResLoad(const Job& job) { Lasting<Loads>().AllResMap.Put(Require(job, "the job").resName, job); }

// The entry goes before Dispose runs, so nothing that runs during disposal can get the job from
// the cache. The local pointer keeps the job alive until then. A path that is not cached is
// ignored.
void AssetMgr::RemoveLoad(const std::string& pathName) {
    const Job job = GetRes(pathName);
    if (!job) return;
    Lasting<Loads>().AllResMap.erase(pathName);
    job->Dispose();
}

void AssetMgr::UnloadAssetBundleBy(const std::string& resUrl) {
    if (GetRes(resUrl)) Log::Info("卸载资源:" + resUrl);
    RemoveLoad(resUrl);
}

void AssetMgr::PrintAllResMap() {
    for (const auto& [path, job] : Lasting<Loads>().AllResMap) Log::Info("AssetMgr已加载ab:" + path);
}

std::string AssetMgr::GetWWWStreamingAssetsPath() { return Util::AppContentPath(); }

// Ends with a slash in both modes, because callers append file names directly.
std::string AssetMgr::DataPath() {
    const Device& device = Device::Current();
    return AppConst::UpdateMode ? device.persistentDataPath + "/Tessary/" : device.applicationDataPath + "/";
}

std::string AssetMgr::FormatPath(std::string_view path) { return Text::Replace(path, "\\", "/"); }
