/*
 * Turns requests into jobs, keyed by url without "?v=", and drives each from its lane to a stored
 * file. A new job joins one for the same file, starts, or waits in its lane. Odd frames poll the
 * lanes: a finished transfer is settled and then completed, restarted or parked until there is
 * room, and slots that came free are refilled from the wait lists. `RequestObj` and `EndTransfer`
 * are the pair that keeps `multiDownDic`, the lanes' `downList` and a job's request and handler in
 * step, so a transfer must start and end through them.
 */
#include "content/downloads/MultiDownMgr.h"

#include <algorithm>
#include <tuple>

#include "content/downloads/DownloadHandler.h"
#include "content/downloads/Room.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr int linksPerHost = 62242;
constexpr double transferTimeout = 25;

// Summed on odd frames only, so about twice as long passes.
constexpr float longestError = 4, longestStall = 8;

/// Why a transfer that is done did not finish its file.
std::string FailureOf(const WebRequest& request) {
    return request.Failed() ? request.GetError()
                            : fmt::format("the answer (status {}) did not finish it", request.GetStatus());
}

void CallAll(const std::vector<Action>& actions) {
    for (const Action& action : actions) Guarded(action);
}

}  // namespace

MultiDownMgr& MultiDownMgr::Instance() {
    if (!instance) Require(SceneObject::Find("MainGame"), "the object MainGame").AddComponent<MultiDownMgr>();
    return *instance;
}

void MultiDownMgr::OnCreate() {
    instance = this;
    WebRequest::SetLinksPerHost(linksPerHost);
}

void MultiDownMgr::CsSomeRequest(const std::vector<std::string>& urls, const std::vector<std::string>& paths,
                                 DownLevel level, Action done) {
    // Nothing is fetched in either case, but `done` still runs, so that a caller waiting for it
    // goes on.
    if (urls.empty() || urls.size() != paths.size()) {
        if (!urls.empty()) Log::Error("CsSomeRequest接口调用错误:连接数与文件存在位置数对不上");
        if (done) done();
        return;
    }
    std::string listed;
    for (const std::string& url : urls) listed += url + '|';
    Log::Info("1.启动下载任务:" + listed);

    // The count is shared by the copies of this callback and starts at the full number, so jobs
    // that finish inside the loop cannot end it early: with three urls of which two have arrived
    // before, it goes 3, 2, 1 here, and `done` waits for the third.
    const Action oneDone = [left = std::make_shared<std::size_t>(urls.size()), listed, done] {
        if (--*left > 0) return;
        Log::Info("2.下载任务完成" + listed);
        if (done) done();
    };
    for (std::size_t i = 0; i < urls.size(); ++i) CsRequest(urls[i], paths[i], level, oneDone);
}

void MultiDownMgr::CsRequest(std::string url, std::string path, DownLevel level, Action done) {
    // "a?v=3" and "a?v=4" both get the key "a"; without "?v=" `find` gives npos, and the whole url
    // is the key.
    const auto job = std::make_shared<MultiDownObj>(url, url.substr(0, url.find("?v=")), std::move(path), level);
    if (done) job->csFn.push_back(std::move(done));
    StartOrQueue(job);
}

int MultiDownMgr::downListCount() const { return static_cast<int>(multiDownDic.size()); }

MultiDownMgr::Lane& MultiDownMgr::LaneOf(DownLevel level) {
    return lanes[level == DownLevel::High ? 0 : level == DownLevel::Middle ? 1 : 2];
}

// The total and the lane's own limit both count. With the limits as set, only the middle lane (3
// of 10) can be full while the total is not.
bool MultiDownMgr::HasRoom(const Lane& lane) const {
    return downListCount() < connectLimit && std::ssize(lane.downList) < lane.limit;
}

void MultiDownMgr::StartOrQueue(const Job& job) {
    if (Join(job)) return;
    Lane& lane = LaneOf(job->downLevel);
    // A high job may displace one of lower priority. Only the first lane with transfers in flight
    // is considered, low before middle; when it has no job to give up, the new job waits like any
    // other.
    if (job->downLevel == DownLevel::High && !HasRoom(lane)) {
        // One whose bytes are all in leaves within a frame or two; stopped, it would be fetched again.
        const auto evictable = [](const Job& each) { return !each->handler->HasArrived(); };
        for (const DownLevel level : {DownLevel::Low, DownLevel::Middle}) {
            const auto& list = LaneOf(level).downList;
            if (list.empty()) continue;
            if (const auto victim = std::ranges::find_if(list, evictable); victim != list.end()) StopDownload(*victim);
            break;
        }
    }
    HasRoom(lane) ? RequestObj(job) : lane.waitList.push_back(job);
}

/// False when its file has neither arrived nor is on its way.
bool MultiDownMgr::Join(const Job& job) {
    if (completedKeys.contains(job->urlWithoutV)) {
        CallAll(job->csFn);
        return true;
    }
    // Wait lists are not searched, so two jobs for one file may both wait; the later one joins
    // when it is popped.
    const auto sameFile = [&](const Job& each) { return each->urlWithoutV == job->urlWithoutV; };
    Job running;
    if (const auto inFlight = multiDownDic.find(job->urlWithoutV); inFlight != multiDownDic.end())
        running = inFlight->second;
    else if (const auto waiting = std::ranges::find_if(awaitingRoom, sameFile); waiting != awaitingRoom.end())
        running = *waiting;
    if (!running) return false;
    // Only the callbacks move over: the running job keeps its own url, path and priority.
    std::ranges::copy(job->csFn, std::back_inserter(running->csFn));
    return true;
}

void MultiDownMgr::RequestObj(const Job& job) {
    Log::Info("请求下载" + job->url);
    job->beginTime = Clock::UnixMilliseconds();
    job->downloadedBytes = 0;
    // Checks run on odd frames, so 0 never equals the current one, and a job started during a pass
    // is due in that same pass.
    job->checkedInFrame = 0;
    job->hasFailed = false;

    job->handler = std::make_shared<DownloadHandler>(job->path);
    // Nothing is there to resume, so whatever partial file the path has from now on was written by
    // this run; `Check` relies on this to tell a stale leftover from a failure.
    if (job->handler->DownedLength() == 0) begunAfresh.insert(job->path);
    if (const auto listed = digests.find(job->path); listed != digests.end())
        std::tie(job->handler->listed, job->handler->kind) = listed->second;

    job->webRequest = WebRequest::Get(job->url);
    // With 500 bytes on disk this asks for "bytes=500-"; a fresh file asks for "bytes=0-".
    job->webRequest->SetHeader("Range", fmt::format("bytes={}-", job->handler->DownedLength()));
    job->webRequest->SetTimeout(transferTimeout);
    job->webRequest->SetReceiver(job->handler);
    job->webRequest->Send();

    multiDownDic[job->urlWithoutV] = job;
    LaneOf(job->downLevel).downList.push_back(job);
}

// Taken by value, because the caller passes an element of the very list that `EndTransfer` erases
// it from. The job keeps its callbacks and goes to the back of its wait list.
void MultiDownMgr::StopDownload(Job job) {
    EndTransfer(job);
    LaneOf(job->downLevel).waitList.push_back(std::move(job));
}

// Starts one job at most, from the first lane that has both a waiting job and room. A job that
// merely joins uses no slot, so the search goes on, and from the first lane again, since callbacks
// run by `Join` may have changed the lists.
void MultiDownMgr::PopDownObjInDownList() {
    const auto canStart = [&](const Lane& lane) { return !lane.waitList.empty() && HasRoom(lane); };
    for (auto lane = lanes.end(); (lane = std::ranges::find_if(lanes, canStart)) != lanes.end();) {
        const Job job = std::move(lane->waitList.front());
        lane->waitList.pop_front();
        if (!Join(job)) return RequestObj(job);
    }
}

void MultiDownMgr::OnFrame() {
    if (Clock::FrameCount() % 2 == 0) return;
    for (Lane& lane : lanes) Check(lane);
}

void MultiDownMgr::Check(Lane& lane) {
    // A completion may start and evict jobs, so the next one is looked for afresh each time.
    const int frame = Clock::FrameCount();
    const auto isDue = [&](const Job& job) { return job->checkedInFrame != frame; };
    int removed = 0;
    for (auto due = lane.downList.end(); (due = std::ranges::find_if(lane.downList, isDue)) != lane.downList.end();) {
        const Job job = *due;  // NOLINT(performance-unnecessary-copy-initialization): Check may drop it from the lane.
        job->checkedInFrame = frame;
        removed += Check(job);
    }
    // One start is tried for each job that left, and only after the pass; the job started may
    // belong to another lane.
    for (; removed > 0; --removed) PopDownObjInDownList();
}

bool MultiDownMgr::Check(const Job& job) {
    if (!job->webRequest->IsDone()) return CheckRunning(job);
    switch (job->handler->Settle()) {
        case DownloadHandler::Outcome::Unfinished: return CheckFailed(job);
        // The job keeps its slot and is settled again at the next check.
        case DownloadHandler::Outcome::Checking: return false;
        case DownloadHandler::Outcome::Stored: Complete(job); break;
        case DownloadHandler::Outcome::Stale:
            // A partial file that an earlier run left is simply fetched afresh; this run's own is a failure.
            if (begunAfresh.contains(job->path)) return CheckFailed(job);
            Restart(job);
            break;
    }
    return true;
}

bool MultiDownMgr::CheckFailed(const Job& job) {
    DownloadHandler& handler = *job->handler;
    // Asked before the error time is looked at, so that a full disk is waited out and not retried
    // as a failed transfer.
    if (!handler.LackOfRoom().empty()) {
        AwaitRoom(job, handler.LackOfRoom());
        return true;
    }
    // A failed job stays in its lane, holding its slot, until this time has passed; that is the
    // pause between two tries. Each transfer has a new handler, so the sum starts afresh.
    if (handler.outTime > longestError) {
        handler.checkResponseCode(job->webRequest->GetStatus());
        Log::Info("超时重新下载:" + job->urlWithoutV);
        Log::Warning("{} is asked for again: {}", job->urlWithoutV, FailureOf(*job->webRequest));
        Restart(job);
        return true;
    }
    job->downloadedBytes = job->webRequest->GetDownloadedBytes();
    // The exchange lets this line through once per transfer at most, on the first failed check.
    if (!std::exchange(job->hasFailed, true) && !job->webRequest->Failed() && job->downloadedBytes == 0)
        Log::Error("下载完成但是字节为0:" + job->url);
    handler.outTime += Clock::DeltaTime();
    return false;
}

bool MultiDownMgr::CheckRunning(const Job& job) {
    const std::int64_t received = job->webRequest->GetDownloadedBytes();
    float& stalledFor = job->handler->readWriteWaitTime;
    // The exchange stores the new count and yields the old one: 500 then 700 clears the stall, 700
    // then 700 adds to it. The count starts at 0, so a transfer that has received nothing yet is
    // already stalling.
    if (std::exchange(job->downloadedBytes, received) != received) {
        stalledFor = 0;
    } else if (stalledFor <= longestStall) {
        stalledFor += Clock::DeltaTime();
    } else {
        Log::Info("读写超时重新下载:" + job->urlWithoutV);
        Log::Warning("{} is asked for again: no byte has come for a while", job->urlWithoutV);
        Velmor::Utility::Util::ClearMemory();
        Restart(job);
        return true;
    }
    return false;
}

void MultiDownMgr::EndTransfer(const Job& job) {
    std::exchange(job->webRequest, nullptr)->Abort();
    std::exchange(job->handler, nullptr)->OnDispose();
    multiDownDic.erase(job->urlWithoutV);
    // `job` must not refer to an element of this list: erasing moves the elements while it still
    // compares with it.
    std::erase(LaneOf(job->downLevel).downList, job);
}

void MultiDownMgr::Complete(const Job& job) {
    EndTransfer(job);
    // The key is recorded before the callbacks run, so that one asking for the same file again is
    // answered at once. They are moved out of the job first, so the list being walked cannot
    // change.
    completedKeys.insert(job->urlWithoutV);
    CallAll(std::exchange(job->csFn, {}));
}

void MultiDownMgr::Restart(const Job& job) {
    // The transfer has to end first, or `Join` would find this very job in flight and start
    // nothing.
    EndTransfer(job);
    StartOrQueue(job);
}

// `lack` is a copy because it comes from the handler, which `EndTransfer` lets go of. Only the
// first job to be parked starts the routine; later ones share its wait.
void MultiDownMgr::AwaitRoom(const Job& job, std::string lack) {
    EndTransfer(job);
    awaitingRoom.push_back(job);
    if (awaitingRoom.size() == 1) StartRoutine(RestartWithRoom(std::move(lack)));
}

Routine MultiDownMgr::RestartWithRoom(std::string lack) {
    co_await Room::Await(std::move(lack));
    // The list is emptied before the restarts: `Join` searches it and would otherwise take each
    // job for one still waiting. A job that lacks room again then begins a new wait.
    for (const Job& job : std::exchange(awaitingRoom, {})) StartOrQueue(job);
}
