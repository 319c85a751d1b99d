#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>

#include "content/downloads/BodyKind.h"
#include "content/downloads/DownLevel.h"
#include "content/downloads/ListedFile.h"
#include "engine/scene/Component.h"
#include "script/Value.h"

class DownloadHandler;

namespace Engine {
class WebRequest;
}

/// One file to fetch.
struct MultiDownObj {
    std::string url;
    std::string urlWithoutV;  ///< The key: requests that differ only in "?v=" are for the same file.
    std::string path;
    DownLevel downLevel = DownLevel::Low;
    std::vector<Engine::Action> csFn;

    // Of the current transfer.
    std::int64_t beginTime = 0;  ///< Unix milliseconds.
    std::shared_ptr<Engine::WebRequest> webRequest;
    std::shared_ptr<DownloadHandler> handler;
    std::int64_t downloadedBytes = 0;
    int checkedInFrame = 0;
    bool hasFailed = false;
};

/// Fetches files at three priorities, resuming each after any interruption. It never gives up, and reports only
/// success. A file that has arrived is not fetched again in this run.
class MultiDownMgr : public Engine::Component {
public:
    static constexpr int connectLimit = 10, connectHighLimit = 10, connectMidLimit = 3, connectLowLimit = 10;

    /// Added to the host object at first use.
    static MultiDownMgr& Instance();

    /// `done` runs once all have arrived, which may be inside the call.
    void CsSomeRequest(const std::vector<std::string>& urls, const std::vector<std::string>& paths, DownLevel level,
                       Engine::Action done);
    void CsRequest(std::string url, std::string path, DownLevel level, Engine::Action done);

    /// A file that the list does not admit is not stored. One resumed from a partial file that an earlier run left,
    /// which may be of an older revision, is fetched once more from its start; any other is a failed transfer, tried
    /// again as one. The digest is taken off the main thread once the file has arrived.
    /// Where it gives no digest, the file is admitted as `kind`; and one that nothing expects, as its name says.
    void ExpectDigest(const std::string& path, ListedFile listed, BodyKind kind) {
        digests.insert_or_assign(path, std::pair(std::move(listed), kind));
    }

    /// A file that has arrived, but whose copy has been forgotten since, is fetched again when it is asked for.
    void ForgetArrival(const std::string& url) { completedKeys.erase(url.substr(0, url.find("?v="))); }

    // Without effect: no job is ever stopped, and scripts start none.
    void StopAll() {}
    void LuaRequest(std::string_view /*url*/, std::string_view /*path*/, const Script::Function& /*done*/) {}

    int downListCount() const;

private:
    using Job = std::shared_ptr<MultiDownObj>;

    /// The jobs of one priority.
    struct Lane {
        int limit;
        std::vector<Job> downList;  ///< In flight, the oldest first.
        std::deque<Job> waitList;
    };

    void OnCreate() override;
    void OnFrame() override;

    Lane& LaneOf(DownLevel level);
    bool HasRoom(const Lane& lane) const;

    void StartOrQueue(const Job& job);
    bool Join(const Job& job);
    void RequestObj(const Job& job);
    void StopDownload(Job job);
    void PopDownObjInDownList();

    void Check(Lane& lane);

    // These answer whether the job has left its list.
    bool Check(const Job& job);
    bool CheckFailed(const Job& job);
    bool CheckRunning(const Job& job);

    void EndTransfer(const Job& job);
    void Complete(const Job& job);
    void Restart(const Job& job);

    /// A transfer that could not write for want of room waits for it with every other such (`Room::Await`), and then
    /// resumes: whoever waits for room is told, not the player by this queue.
    void AwaitRoom(const Job& job, std::string lack);
    Engine::Routine RestartWithRoom(std::string lack);

    static inline Engine::Ref<MultiDownMgr> instance;

    std::array<Lane, 3> lanes{{{connectHighLimit}, {connectMidLimit}, {connectLowLimit}}};
    std::map<std::string, Job> multiDownDic;  ///< The jobs in flight, by key.
    std::set<std::string> completedKeys;
    std::map<std::string, std::pair<ListedFile, BodyKind>> digests;  ///< By path.
    std::set<std::string> begunAfresh;  ///< The paths whose partial file is this run's own.
    std::vector<Job> awaitingRoom;      ///< Out of their lists until there is room.
};
