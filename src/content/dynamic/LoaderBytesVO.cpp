/*
 * Loads dynamic resources as jobs and hands the outcome to callbacks that are shared by name.
 * `New` stores the callbacks and either queues the job or starts it; `Start` then runs `ReadFile`
 * or `Download`. Both give back the job's place in `LoadIngIndex` before `Finish` answers the
 * callbacks and lets `LoadNext` start a queued job. The getters work on the result later and may
 * open the reply only then. A null `www` tells a download that it was disposed, so it is tested
 * again after waits.
 */
#include "content/dynamic/LoaderBytesVO.h"

#include <deque>
#include <map>

#include "content/downloads/KnownDigests.h"
#include "content/dynamic/AssetMgr.h"
#include "core/config/AppConst.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "engine/net/WebRequest.h"

using namespace Engine;

namespace {

constexpr int defaultTimeout = 20;
constexpr int mostIdlePolls = 6;
constexpr float pollInterval = 1, retryPause = 1, cyclePause = 2;

struct Callbacks {
    std::vector<JobCallback> comFuns;
    std::vector<JobCallback> errorFuns;
    bool underWay = false;  ///< A job that will serve them is queued or running.
};

/// What all jobs share.
struct Jobs {
    int answering = 0;  ///< How many jobs are inside their callbacks.
    // Actions held back while `answering` is above 0.
    std::vector<Action> afterwards;
    std::map<std::string, Callbacks> callbacks;
    std::deque<LoaderBytesVO::Job> LoadIngList;
    int LoadIngIndex = 0;  ///< How many are running.
};

// A derived type does not match, and null gives false.
bool IsExactly(const Object* asset, const Type* type) { return asset && asset->GetType() == type; }

bool NamesBundle(std::string_view path) {
    const std::size_t extension = path.find(AppConst::ExtName);
    return extension != path.npos && extension > 0 && !Text::Contains(path, ".manifest");
}

}  // namespace

// The returned job may never run itself: without `isLoad`, or with its name already under way, it
// only leaves its callbacks for the job that answers for that name.
auto LoaderBytesVO::New(bool isLocalPath, std::string resPath, std::string resName, const Type* type,
                        JobCallback comFun, AnyValue target, bool isLoad, JobCallback errorFun, int timeout,
                        int loadMaxIndex, bool isLoadIndex, bool isLoop) -> Job {
    const Job job = std::make_shared<LoaderBytesVO>();
    job->isLocalPath = isLocalPath;
    job->resPath = std::move(resPath);
    job->resName = std::move(resName);
    job->type = type;
    job->target = std::move(target);
    job->timeout = timeout > 0 ? timeout : defaultTimeout;
    job->loadMaxIndex = loadMaxIndex > 0 ? loadMaxIndex : defaultAttempts;
    job->isLoop = isLoop;

    Jobs& jobs = Lasting<Jobs>();
    Callbacks& callbacks = jobs.callbacks[job->resName];
    if (comFun) callbacks.comFuns.push_back(std::move(comFun));
    if (errorFun) callbacks.errorFuns.push_back(std::move(errorFun));
    // `isLoad` is tested first, so a job that is not to run leaves `underWay` untouched and a
    // later one can still start.
    if (!isLoad || std::exchange(callbacks.underWay, true)) return job;

    if (isLoadIndex) {
        jobs.LoadIngList.push_back(job);
        LoadNext();
    } else {
        // Starts whatever the limit, but is counted, so it keeps queued jobs waiting.
        ++jobs.LoadIngIndex;
        job->Start();
    }
    return job;
}

auto LoaderBytesVO::Load(bool isLocalPath, std::string resPath, std::string resName, const Type* type,
                         JobCallback comFun, AnyValue target, JobCallback errorFun, int timeout, int loadMaxIndex,
                         bool isLoadIndex, bool isLoop) -> Job {
    return New(isLocalPath, std::move(resPath), std::move(resName), type, std::move(comFun), std::move(target), true,
               std::move(errorFun), timeout, loadMaxIndex, isLoadIndex, isLoop);
}

auto LoaderBytesVO::DownLoad(std::string resPath, std::string resName, JobCallback comFun, JobCallback errorFun)
    -> Job {
    // Made without `isLoad`, so `New` registers the callbacks but starts nothing; `isLoadAll` can
    // then be cleared before the download reads it.
    const Job job =
        New(false, std::move(resPath), std::move(resName), nullptr, std::move(comFun), {}, false, std::move(errorFun));
    job->isLoadAll = false;
    Lasting<Jobs>().callbacks[job->resName].underWay = true;
    job->Start();
    return job;
}

// Starts one job at most, which is enough because a finished job frees one place.
void LoaderBytesVO::LoadNext() {
    Jobs& jobs = Lasting<Jobs>();
    // `DownLoad` does not count its job up, yet `Download` counts it down: with nothing else
    // running, 0 becomes -1 and is raised to 0 here.
    jobs.LoadIngIndex = std::max(jobs.LoadIngIndex, 0);
    if (jobs.LoadIngIndex >= LoadIngMainIndex || jobs.LoadIngList.empty()) return;
    const Job job = std::move(jobs.LoadIngList.front());
    jobs.LoadIngList.pop_front();
    ++jobs.LoadIngIndex;
    Log::Info("当前正在加载:" + job->resPath);
    job->Start();
}

// The routine holds the shared pointer in its frame, so the job outlives the waits even if its
// maker drops it.
void LoaderBytesVO::Start() {
    const std::string path = AssetMgr::FormatPath(resPath);
    AssetMgr::StartRoutine(isLocalPath ? ReadFile(shared_from_this(), path) : Download(shared_from_this(), path));
}

// The caller must have lowered `LoadIngIndex` already, or `LoadNext` would still count this job as
// running.
void LoaderBytesVO::Finish(bool error) {
    ExeComFun(error);
    LoadNext();
}

void LoaderBytesVO::GiveUp(const std::string& path) {
    Log::Info(path + "加载失败");
    --Lasting<Jobs>().LoadIngIndex;
    Finish(true);
}

void LoaderBytesVO::ExeComFun(bool error) {
    // The entry is taken out before the calls, so a callback that asks for the same name begins a
    // new job instead of joining this finished one. If another job has already answered for the
    // name, nothing is left to call.
    const auto taken = Lasting<Jobs>().callbacks.extract(resName);
    if (taken.empty()) return;
    const Job self = shared_from_this();
    Jobs& jobs = Lasting<Jobs>();
    ++jobs.answering;
    for (const JobCallback& callback : error ? taken.mapped().errorFuns : taken.mapped().comFuns)
        Guarded([&] { callback(self); });
    // Callbacks can nest: if one makes another job answer, the count goes from 1 to 2 and back to
    // 1, and only the outer call, reaching 0, runs the held actions.
    if (--jobs.answering > 0) return;
    // The list is emptied first, so an action that makes another job answer cannot run it again or
    // change it during the loop.
    for (const Action& action : std::exchange(jobs.afterwards, {})) Guarded(action);
}

void LoaderBytesVO::AfterCallbacks(Action action) {
    Jobs& jobs = Lasting<Jobs>();
    jobs.answering > 0 ? jobs.afterwards.push_back(std::move(action)) : action();
}

Routine LoaderBytesVO::ReadFile(Job /*self*/, std::string path) {
    if (const auto listed = AssetMgr::TakeUnverified(path)) {
        // Checked on the pool, so that no frame hashes it.
        const auto found = std::make_shared<std::optional<std::optional<std::string>>>();
        // The outer optional stays empty until the answer comes; the inner one is empty if there
        // is no digest. An answer without a digest thus ends the wait and fails the job.
        KnownDigests::Learn(path, [found](std::optional<std::string> md5) { *found = std::move(md5); });
        while (!*found) co_await NextFrame();
        if (!**found || !listed->Matches(***found)) {
            // Stale only if a digest came and differed; a missing one leaves it false.
            isStale = bool(**found);
            co_return GiveUp(path);
        }
    }
    const auto open = Bundle::OpenFileAsync(path);
    co_await open;
    asset = open->GetAsset<Bundle>();
    if (!asset) {
        isDamaged = open->IsDamaged();
        Log::Error("AssetBundle资源为null333333" + path);
        co_return GiveUp(path);
    }
    --Lasting<Jobs>().LoadIngIndex;
    // A bundle that is wanted itself, or holds scenes, is the result as it is; otherwise an asset
    // is picked from it.
    if (type == &TypeOf<Bundle>() || type == &TypeOf<SceneAsset>() || asset->HoldsScenes())
        data = asset;
    else
        co_await PickAsset(path);
    Finish(false);
}

Routine LoaderBytesVO::Download(Job /*self*/, std::string path) {
    const auto keptAs = KeptAs();
    for (int loadIndex = 0;;) {
        co_await Attempt(path);
        if (!www) co_return GiveUp(path);  // Disposed.
        std::string error = www->GetError();
        if (www->IsDone() && !www->Failed()) {
            // A completed answer with another status ends the job at once, without further
            // attempts.
            if (www->GetStatus() != 200 && www->GetStatus() != 206) {
                lastFailure = fmt::format("the answer has the status {}", www->GetStatus());
                co_return GiveUp(path);
            }
            if (!keptAs) break;
            // A listed file succeeds only once it is in the data folder; for want of room, that waits for room.
            const auto stored = std::make_shared<bool>(false);
            co_await AssetMgr::KeepDownload(www, *keptAs, "", [stored] { *stored = true; }, nullptr);
            if (!www) co_return GiveUp(path);
            if (*stored) break;
            error = "not stored";
        }

        // The count of failed attempts is raised inside this call, so the retry limit depends on
        // the line staying.
        Log::Info("{}加载失败:{}/{}=error={}", path, ++loadIndex, loadMaxIndex, error);
        lastFailure = error.empty() ? "no byte has come for a while" : error;
        Log::Warning("{} is asked for again: {}", path, lastFailure);
        www->Abort();
        // With 5 attempts, failures 1 to 4 are each followed by a pause of 1 second. The fifth
        // gives up or, with `isLoop`, pauses 2 seconds and counts from 0 again.
        const bool isLast = loadIndex >= loadMaxIndex;
        if (isLast && !isLoop) co_return GiveUp(path);
        co_await Seconds(isLast ? cyclePause : retryPause);
        if (!www) co_return GiveUp(path);
        if (isLast) {
            loadIndex = 0;
            Log::Info(path + "循环加载");
        }
    }

    --Lasting<Jobs>().LoadIngIndex;
    data = www;
    const bool opens = isLoadAll && (type == &TypeOf<Bundle>() || NamesBundle(path));
    if (opens) co_await OpenReply(path);
    // Fails only if a bundle was to be opened and none came; finding no asset of the wanted type
    // is no failure.
    Finish(opens && !asset);
}

/// Ends when the request is done, or has stalled.
Routine LoaderBytesVO::Attempt(std::string path) {
    // The local copy keeps the request usable in the loop after `Dispose` has cleared `www`.
    const auto request = www = WebRequest::Get(path);
    request->SetTimeout(timeout);
    if (path.starts_with(AssetMgr::GetWWWStreamingAssetsPath())) request->AllowLocalFiles();
    request->Send();

    std::int64_t downloadedBytes = 0;
    for (int idlePolls = 0; !request->IsDone();) {
        const bool moved =
            std::exchange(downloadedBytes, request->GetDownloadedBytes()) != request->GetDownloadedBytes();
        idlePolls = moved ? 0 : idlePolls + 1;
        // The first poll comes right after sending, so without a byte the seventh idle poll, about
        // 6 seconds in, ends the wait. Progress sets the count back to 0.
        if (idlePolls > mostIdlePolls) break;
        co_await Seconds(pollInterval);
    }
}

// Only in update mode, and for a path containing "http"; the entry is looked up by `resName`, not
// by the path.
std::shared_ptr<FileVdataInfo> LoaderBytesVO::KeptAs() const {
    if (!AppConst::UpdateMode || !Text::Contains(resPath, "http")) return nullptr;
    return AssetMgr::GetFileBundleInfoAllName(resName);
}

Routine LoaderBytesVO::OpenReply(std::string path) {
    const auto open = Bundle::OpenBytesAsync(www->GetBody());
    co_await open;
    asset = open->GetAsset<Bundle>();
    if (!asset) Log::Error("AssetBundle资源为assetnull" + path);
    // `Dispose` ran before this bundle was there to unload, so it is unloaded here.
    if (!www) co_return Destroy(asset);  // Disposed meanwhile.

    if (AppConst::UpdateMode || type == &TypeOf<Bundle>()) data = asset;
    if (asset && type != &TypeOf<Bundle>() && !asset->HoldsScenes()) co_await PickAsset(path);
}

// The loop does not stop at a match, so the last asset of exactly that type wins. With no type or
// no match, `data` stays as it was.
Routine LoaderBytesVO::PickAsset(std::string path) {
    const auto load = asset->LoadAllAsync();
    co_await load;
    if (load->GetAssets().empty()) Log::Error(path + "资源出错");
    for (Object* loaded : load->GetAssets())
        if (type && IsExactly(loaded, type)) data = loaded;
}

Bundle* LoaderBytesVO::GetAssetBundle() {
    if (asset) return asset;
    asset = data.As<Bundle>();
    if (!www) return nullptr;
    // Opened without a routine, and kept in `asset` so that later calls do not open the reply
    // again.
    if (!asset) asset = Bundle::OpenBytes(www->GetBody());
    return asset;
}

SceneObject* LoaderBytesVO::GetPrefab() {
    if (auto* prefab = data.As<SceneObject>()) return prefab;
    if (!asset) data = GetAssetBundle();
    if (!asset || !data.As<Bundle>()) {
        Log::Info(resName);
        return nullptr;
    }
    const AssetList all = asset->LoadAll();
    // Takes the first asset whatever its type, so the result is null if that is no `SceneObject`.
    // Kept in `data`, a prefab is returned directly next time.
    data = all.empty() ? nullptr : all.front().Get();
    return data.As<SceneObject>();
}

AnyValue LoaderBytesVO::GetTypeAssetBundleData(const Type* assetType) {
    if (!data.As<WebRequest>() || asset) return data;
    // From here on `data` is the bundle; the matching asset, the first one here, is returned
    // without being stored.
    data = GetAssetBundle();
    if (asset)
        for (Object* loaded : asset->LoadAll())
            if (IsExactly(loaded, assetType)) return loaded;
    return data;
}

// A text asset gives its bytes unchanged, raw bytes are made valid UTF-8, and other data is
// returned as it is.
AnyValue LoaderBytesVO::GetTextAssetByteToUtfString() const {
    if (const auto* text = data.As<TextAsset>()) return AnyValue(text->bytes);
    return data.Bytes() ? AnyValue(Text::ToValidUtf8(*data.Bytes())) : data;
}

Object* LoaderBytesVO::LoadAssetBundleData(const std::string& path) {
    Bundle* bundle = GetAssetBundle();
    return bundle ? bundle->Load<Object>("Assets/DynamicRes/" + path) : nullptr;
}

// Empty for a job that read a file, and after `Dispose`.
std::optional<std::string> LoaderBytesVO::GetWebData() const {
    return www ? std::optional(www->GetBody()) : std::nullopt;
}
std::optional<std::string> LoaderBytesVO::GetWebText() const {
    return www ? std::optional(www->GetText()) : std::nullopt;
}

float LoaderBytesVO::Progress() const { return www ? www->GetProgress() : 0; }

void LoaderBytesVO::Dispose() {
    // `www` is cleared before the abort, so a waiting `Download` finds it null and gives up
    // instead of trying again.
    if (www) std::exchange(www, nullptr)->Abort();
    Destroy(asset);
}
