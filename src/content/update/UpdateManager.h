#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "content/downloads/BodyKind.h"
#include "content/downloads/ListedFile.h"
#include "core/config/VersionInfo.h"
#include "core/framework/BaseManager.h"
#include "engine/base/OrderedMap.h"

namespace Engine {
class WebRequest;
}

namespace Velmor::Define {

/// Where a text request leaves its answer.
struct DownloadText {
    std::optional<std::string> text;
};

}  // namespace Velmor::Define

namespace Velmor::Manager {

/// Keeps the data folder in step with the content server (docs/update.md). Time-outs are in seconds.
class UpdateManager : public BaseManager {
public:
    using Action = Engine::Action;
    using Routine = Engine::Routine;
    using VersionInfo = std::shared_ptr<Define::VersionInfo>;
    using Digests = Engine::OrderedMap<std::string, std::string>;  ///< MD5 by bundle name.

    void Initialize() override { throw Engine::Error("not implemented"); }
    void OnUpdate(float) override { throw Engine::Error("not implemented"); }
    void OnDispose() override { throw Engine::Error("not implemented"); }

    // Requests: UpdateManager.cpp. A file that cannot be written ends its routine with an error.

    /// Retries without limit. With `checkVer` the text is a range of versions, and after three failures a fixed one.
    Routine GetDownloadText(std::string url, std::shared_ptr<Define::DownloadText> retText, bool checkVer, int timeout);

    /// Retries without limit; a body that `Admission` refuses is a failed attempt, and leaves the file as it was. The
    /// target is of the kind that it declares.
    Routine DownloadFileAs(std::string url, std::string file, BodyKind kind, bool withProgress, int timeout);

    /// `DownloadFileAs`, for the scripts, whose target may have any name: it is of the kind that its name says.
    Routine DownloadFile(std::string url, std::string file, bool withProgress, int timeout);

    /// Gives up, with an error line, after six attempts; `count` of them have been made already. Opens no screen.
    /// `stored` runs once the file has been written. A body that `Admission` refuses is a failed attempt. For the
    /// scripts: the target is of the kind that its name says.
    Routine DownloadFileWithoutCheck(std::string url, std::string file, int timeout, int count,
                                     Action stored = nullptr);

    /// As `DownloadFileWithoutCheck`, where a body is admitted by the digest that `listed` gives, or else as `kind`.
    Routine DownloadListedFile(std::string url, std::string file, int timeout, int count, ListedFile listed,
                               BodyKind kind, Action stored);

    /// Shows the network-error screen that the count of failures calls for, runs `callback`, and answers false.
    bool CheckDownloadUrlState(const Action& callback = nullptr);

    void OnUpdateFailed(std::string_view file) const;
    void BeginCheckOverTime();
    void EndCheckOverTime() { bIsCheckHttp = false; }

    // The remote switches: UpdateManagerSwitches.cpp.

    /// Asks until the switch service answers, applies the switches, sets the fronts of the content URLs, and runs `cb`.
    Routine SetGMConfig(Action cb);

    // The file lists: UpdateManagerLists.cpp.

    /// Reads the three lists into their maps, over five frames.
    Routine GetDownloadRes();

    /// Records that the bundle has been downloaded, and so is what the server offers. When the list cannot be written,
    /// that raises, but the running game knows it all the same.
    void CheckSaveFile(const std::string& abName);

    /// Records that the data folder's copy of the bundle is no longer installed, because it does not open. False when
    /// the list did not name it; false too, with a warning, when the list cannot be written: then only this run
    /// forgets it.
    bool ForgetFile(const std::string& abName);

    /// Records the package's copy of the bundle, which has just taken the place of one that did not open.
    void RecordPackageFile(const std::string& abName);

    bool IsAssetBundleNeedUpdate(const std::string& abName) const;
    bool CheckInnerFileContain(const std::string& name) const { return interFileNameAndMD5.contains(name); }
    bool CheckLocalFileContain(const std::string& name) const { return localFileNameAndMD5.contains(name); }

    /// Fetches the server's list, reads all three, and works out `updateFiles`.
    Routine DownloadFilesAndHandle();

    // Versions and patches: UpdateManagerVersions.cpp.

    Routine ReadLocalAndRemoteVersion(Action readOK);

    /// Installs the patches that are due and runs `updateOK`; or stops for good, when the package is too old.
    Routine OnResUpdate(Action updateOK);

    /// Stores the newest version as the installed one, if a patch can reach it.
    void SetVersionText();
    bool NeedUpdatePatchZip() const;

    /// As it was at start-up, even after a patch.
    VersionInfo GetLocalVerInfo();
    VersionInfo GetRemoteVerInfo() const { return remoteVerInfo; }
    VersionInfo GetRemoteMinVerInfo() const { return remoteMinVerInfo; }
    VersionInfo GetRemoteMaxVerInfo() const { return remoteMaxVerInfo; }

    // Bundles are fetched when they are asked for, so these download nothing.
    Routine StartDownloadRes(Action downloadOK);
    Routine ContinueDownloadRes(Action downloadOK);
    Routine ContinueDownloadFile() { co_return; }

    Digests interFileNameAndMD5;  ///< What the package carries.
    Digests localFileNameAndMD5;
    Digests remoteFileNameAndMD5;
    int reLoadUrlCount = 0;  ///< Failed requests in a row.
    std::vector<std::string> updateFiles;
    VersionInfo localVerInfo;
    VersionInfo remoteMinVerInfo;
    VersionInfo remoteMaxVerInfo;
    std::int64_t localPatchVer = 0;
    std::string remoteVerText;     ///< The newest version, as the server wrote it.
    bool isNewestVersion = false;  ///< But for its patch number.
    float BeginCheckTime = 0;      ///< When the last text request began.
    bool bIsCheckHttp = false;
    bool bResUpdateOK = false;
    bool bIsContinueUpdateRes = false;
    int completeCount = 0;
    int updateResCount = 0;

    // Only for the scripts.
    VersionInfo remoteVerInfo;
    int maxMainVersion = 0;
    int maxPrimaryVersion = 0;

private:
    using TextCheck = bool (*)(std::string_view);

    static constexpr int shortTimeout = 4;
    static constexpr float textRetryDelay = 1;
    static constexpr float fileRetryDelay = 0.3f;

    Routine RequestText(std::string url, std::shared_ptr<Define::DownloadText> retText, bool checkVer, int timeout,
                        TextCheck isUsable);
    Routine FollowProgress(std::shared_ptr<Engine::WebRequest> request);
    /// `cause` says in a warning of its own why the attempt failed, where `reason` does not.
    Routine BackOff(std::string reason, float seconds, std::string cause = {});
    void NoteSuccess();

    Routine CalculateRes();

    Routine InstallPatches(int installedPatch, Action updateOK);
    /// `fault` is null once every file is on disk.
    Routine ProcZipFiles(std::vector<std::string> names, std::exception_ptr& fault);
    void OnUpdateOK(const std::string& versionFile, const std::string& text, const Action& done);

    std::shared_ptr<Engine::WebRequest> webRequest;  ///< The last request for a text or for the switches.
    Action UpdateResOKFunc;
    bool isLocalRomoteVersion = false;
    std::vector<std::string> localFilesLines;
    std::vector<std::string> interFilesLines;
    std::vector<std::string> remoteFilesLines;
};

}  // namespace Velmor::Manager
