// UpdateManager: versions and patches.

#include <algorithm>

#include "content/downloads/Copies.h"
#include "content/downloads/Room.h"
#include "content/screens/LoadingUI.h"
#include "content/screens/PreloadTipUI.h"
#include "content/store/DataStore.h"
#include "content/update/CZip.h"
#include "content/update/ContentFiles.h"
#include "content/update/Road.h"
#include "content/update/UpdateManager.h"
#include "content/update/Version.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "engine/net/Url.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "tables/TableManager.h"

namespace Velmor::Manager {

using namespace Engine;
using Component::CZip;
using ContentFiles::InData;
using Utility::Util;

namespace {

constexpr int patchTimeout = 20;

// One line of the patch list: where to fetch it, the file name it gets in the data folder, and the
// number that is compared with the installed patch.
struct Patch {
    std::string url;
    std::string archive;
    std::int64_t number;
};

/// A patch carries scripts that will run, so it comes over no worse a link than its list did.
bool IsTrusted(const std::string& url) {
    // With an https patch address only https patches pass. With an http one, both http and https
    // do. Other schemes are refused.
    const std::string scheme = Url::Scheme(url);
    return scheme == "https" || (scheme == "http" && Url::Scheme(AppConst::PatchUrl) == scheme);
}

// Takes the archive name and patch number out of an address. The query is cut first, so that a
// slash or dot in it is not taken for part of the name. From dir/p.bin?x=1 come the path
// dir/p.bin, the name p.bin and the archive p.zip.
std::optional<Patch> ParsePatch(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    const std::string archive = name.substr(0, name.rfind('.')) + ".zip";
    const std::vector<std::string> pieces = ContentFiles::NamePieces(archive);
    // The number is read from the second piece here, and ProcZipFiles later reads the third, so a
    // name with fewer than three is refused. The archive name must also stay inside the folder it
    // is joined to.
    if (pieces.size() < 3 || !IsTrusted(url) || !Files::Inside("", archive)) return std::nullopt;
    const auto number = Text::TryParse<std::int64_t>(pieces[1]);
    return number ? std::optional(Patch{url, archive, *number}) : std::nullopt;
}

/// None when any line is bad: skipping it would store a version whose content never came.
std::optional<std::vector<Patch>> ParsePatchList(std::string_view text) {
    std::vector<Patch> patches;
    for (const std::string& untrimmed : Text::Split(text, '\n')) {
        const std::string line = Text::Trim(untrimmed);
        if (line.empty()) continue;
        // Only the text before the first bar is the address. Blank lines are skipped above, so an
        // empty list is valid and means no patches.
        const auto patch = ParsePatch(line.substr(0, line.find('|')));
        if (!patch) return std::nullopt;
        patches.push_back(*patch);
    }
    return patches;
}

bool IsTooOld(Version installed, Version oldest) {
    return installed.main <= oldest.main && installed.primary < oldest.primary;
}

void StopAsTooOld() {
    UI::PreloadTipUI::Instance().Open([] {
        BaseBehaviour::tableMgr()->PreloadLanTable();
        UI::PreloadTipUI::Instance().SetTip();
    });
    Road::Report("版本过老不给进游戏");
    Log::Error("版本太老，需要整包资源更新，才可以继续游戏。。");
}

/// Sets the number that heads every analytics line.
void Announce(const Define::VersionInfo& version) {
    int& number = BaseBehaviour::velmorsdkMgr()->gameVersion;
    // A text that does not parse as an int leaves the number as it was.
    number = Text::ParseOr(version.ToStringWithoutPoint(), number);
}

}  // namespace

// Reads the installed version from the data folder and the accepted range from the server, and
// leaves both in members for OnResUpdate. readOK is called on failure too, so the caller has to
// look at the members to learn how it went.
Routine UpdateManager::ReadLocalAndRemoteVersion(Action readOK) {
    localVerInfo = Util::GetVersionInfo(InData(ContentFiles::version));
    const auto installed = Version::Of(localVerInfo.get());
    // Without an installed version the server is not asked, and OnResUpdate then takes its own
    // failure branch.
    if (!installed) {
        OnUpdateFailed("localVerInfo was null!!!");
        if (readOK) readOK();
        co_return;
    }
    localPatchVer = installed->patch;

    const std::string url = fmt::format("{}{}{}?v={}", AppConst::ResUrl, ContentFiles::patchFolder,
                                        ContentFiles::version, Util::RandomTime());
    Log::Warning("LoadVersionUrl---->>>{}", url);
    const auto reply = std::make_shared<Define::DownloadText>();
    co_await GetDownloadText(url, reply, true, shortTimeout);
    Road::Report("读取到的版本:" + *reply->text);

    // The reply is the oldest and the newest version with a dash between. From 1.2.0-1.3.7,
    // ends[0] is 1.2.0 and ends[1] is 1.3.7. Both must have three numeric parts for the parsing
    // below.
    const std::vector<std::string> ends = Text::Split(*reply->text, '-');
    remoteMinVerInfo = Util::InitVersionInfo(ends[0]);
    remoteMaxVerInfo = Util::InitVersionInfo(ends[1]);
    if (IsTooOld(*installed, Version::Parse(ends[0]).value())) {
        isNewestVersion = false;
        OnUpdateFailed("remoteVerInfo was null!!!");
    } else {
        // Compares without patch numbers, so 1.3.2 counts as newest beside 1.3.7. The text is kept
        // because SetVersionText later writes it to the version file.
        isNewestVersion = installed->Release() == Version::Parse(ends[1]).value().Release();
        remoteVerText = ends[1];
    }
    if (readOK) readOK();
}

// Decides between stopping, patching and going straight on. ReadLocalAndRemoteVersion has to have
// run first, since the three versions come from its members.
Routine UpdateManager::OnResUpdate(Action updateOK) {
    const auto installed = Version::Of(localVerInfo.get());
    const auto oldest = Version::Of(remoteMinVerInfo.get());
    const auto newest = Version::Of(remoteMaxVerInfo.get());
    if (!installed || !oldest || !newest) {
        OnUpdateFailed("the versions have not been read");
        // The bundle loader still has to know what is here, or it fetches every bundle that the package holds. The
        // server's list of an earlier start may be out of date, and this start has not fetched it.
        DataStore::Remove(InData(ContentFiles::remoteFileList));
        co_await GetDownloadRes();
        if (updateOK) updateOK();
        co_return;
    }
    Announce(*localVerInfo);
    // Must be set before the lists are handled, because CalculateRes uses it to decide whether
    // changed files count.
    isLocalRomoteVersion = *installed == *newest;
    co_await DownloadFilesAndHandle();

    // A package ahead of the server, such as 1.4.0 beside 1.3.7, passes neither through the age
    // check nor through patching.
    const bool isNewer = *installed > *newest;
    if (!isNewer && IsTooOld(*installed, *oldest)) {
        // updateOK is not called on this path, so whatever waits for it does not go on.
        StopAsTooOld();
    } else if (!isNewer && isNewestVersion && !isLocalRomoteVersion) {
        // Reached only when main and primary agree and the installed patch is lower, such as 1.3.2
        // beside 1.3.7. The callback moves along, and InstallPatches calls it when the patches are
        // in.
        co_await InstallPatches(installed->patch, std::move(updateOK));
    } else if (updateOK) {
        Road::Report("版本不需要检测热更");
        updateOK();
    }
}

// Fetches the patch list of the newest release, then downloads and unpacks the patches above the
// installed number, repeating until they all unpack.
Routine UpdateManager::InstallPatches(int installedPatch, Action updateOK) {
    // A copy, so that the version announced at the end is the one this run began with, even if the
    // member is replaced during the waits.
    const Define::VersionInfo newest = Require(remoteMaxVerInfo, "the newest version");
    Road::Report("获取补丁文件列表");
    const std::string url = fmt::format("{}patchs_{}_{}.txt?v={}", AppConst::PatchUrl, newest.mainVersion,
                                        newest.primaryVersion, Util::RandomTime());
    Log::Warning("LoadPatchsUrl---->>>{}", url);
    Road::Report("lua及配置更新");
    const auto list = std::make_shared<Define::DownloadText>();
    // The check passes only a text that ParsePatchList accepts, which is what lets the list be
    // unwrapped below without a test.
    co_await RequestText(url, list, false, patchTimeout,
                         [](std::string_view text) { return ParsePatchList(text).has_value(); });
    Road::Report("获取patch文件完成");

    std::vector<Patch> due = ParsePatchList(*list->text).value();
    // With patch 3 installed, numbers 2 and 3 drop out while 4 and 5 stay. The rest keep the
    // list's order, which is also the order in which they are handed to the unpacker.
    std::erase_if(due, [&](const Patch& patch) { return patch.number <= installedPatch; });
    // Each round downloads every due archive again, since ProcZipFiles removes them even when
    // unpacking fails. If none is due, the first round ends at once without a fault.
    for (;;) {
        std::vector<std::string> archives;
        for (const Patch& patch : due) {
            archives.push_back(patch.archive);
            co_await DownloadFileAs(patch.url, InData(patch.archive), BodyKind::Archive, false, patchTimeout);
        }
        Road::Report("下载patch文件完成");
        std::exception_ptr fault;
        co_await ProcZipFiles(archives, fault);
        if (!fault) break;
        // A full disk is not cured by a retry after a delay, so this waits for room instead; other
        // faults go through the usual back-off.
        if (Road::LacksRoom(fault)) {
            co_await Room::Await(Road::What(fault));
        } else {
            co_await BackOff("", fileRetryDelay, "the patches are fetched again: " + Road::What(fault));
        }
    }

    Road::Report("lua及配置更新完毕");
    Preferences::SetString(ContentFiles::configVersionKey, "");  // A patch may have replaced tables.
    if (updateOK) updateOK();
    Announce(newest);
    // Comes last because the version file tells the next start which patches are in. If the game
    // stops before this, that start still reads the old version and fetches the patches again.
    SetVersionText();
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): awaited at once by its owner.
Routine UpdateManager::ProcZipFiles(std::vector<std::string> names, std::exception_ptr& fault) {
    // Null on return means success, which is also the result for an empty list of names.
    fault = nullptr;
    if (names.empty()) co_return;

    CZip& unpacker = CZip::Create();
    for (const std::string& name : names) {
        const std::string file = InData(name);
        Log::Info(file);
        Log::Info("是否存在文件:{}", Text::FromBool(Files::Exists(file)));
        // ParsePatch let through only names with at least three pieces, so at(2) finds one.
        unpacker.AddUnzip(file, Util::DataPath(), Text::ParseOr<std::uint32_t>(ContentFiles::NamePieces(name).at(2)));
    }
    // Two levels tell three states apart: empty while unpacking runs, a null pointer inside for
    // success, and an exception inside for failure. It is shared because the callback keeps its
    // own hold on it.
    const auto outcome = std::make_shared<std::optional<std::exception_ptr>>();
    Road::UnpackOnScreen(unpacker, [outcome](const std::exception_ptr& unpacked) { *outcome = unpacked; });
    while (!*outcome) co_await NextFrame();
    // Done on success and on failure alike, so that no archive is left behind in the data folder.
    for (const std::string& name : names) DataStore::Remove(InData(name));
    fault = **outcome;
}

// Stores the newest version text as the installed one, but only within the same main and primary
// number. In debug mode, or before both versions are read, nothing is written.
void UpdateManager::SetVersionText() {
    if (AppConst::DebugMode || !localVerInfo || !remoteMaxVerInfo) return;
    if (localVerInfo->mainVersion == remoteMaxVerInfo->mainVersion &&
        localVerInfo->primaryVersion == remoteMaxVerInfo->primaryVersion)
        OnUpdateOK(InData(ContentFiles::version), remoteVerText, nullptr);
}

// The version file is written only after the preferences are saved, so that a stored new version
// never goes with an old saved configuration key. done is called whether or not the releases
// match.
void UpdateManager::OnUpdateOK(const std::string& versionFile, const std::string& text, const Action& done) {
    const auto installed = Version::Of(localVerInfo.get());
    const auto newest = Version::Of(remoteMaxVerInfo.get());
    if (installed && newest && installed->Release() == newest->Release()) {
        Log::Warning("更新完成！更新版本号：{}", text);
        Preferences::Save();  // Or the next start could trust a configuration that the patch has replaced.
        Copies::ClearFor(versionFile);
        DataStore::WriteIfChanged(versionFile, text);
        Announce(*remoteMaxVerInfo);
        // The server's list stays, although each start fetches it again: unchanged, it is then not written.
    } else {
        Log::Warning("没有发现可更新资源，更新完成！");
    }
    if (done) done();
}

// True for 1.3.2 beside 1.3.7, false for 1.2.9 beside 1.3.0, since patches only lead on within one
// release. An unread version on either side gives false.
bool UpdateManager::NeedUpdatePatchZip() const {
    const auto installed = Version::Of(localVerInfo.get());
    const auto newest = Version::Of(remoteMaxVerInfo.get());
    return installed && newest && installed->Release() == newest->Release() && installed->patch < newest->patch;
}

UpdateManager::VersionInfo UpdateManager::GetLocalVerInfo() {
    // Read on first use and then kept; a null result is not kept, so the next call tries again.
    if (!localVerInfo) localVerInfo = Util::GetVersionInfo(InData(ContentFiles::version));
    return localVerInfo;
}

// Downloads nothing itself: it calls back at once and sets the flag that lets a later
// ContinueDownloadRes do the same.
Routine UpdateManager::StartDownloadRes(Action downloadOK) {
    UpdateResOKFunc = downloadOK;
    if (downloadOK) downloadOK();
    bResUpdateOK = true;
    co_return;
}

Routine UpdateManager::ContinueDownloadRes(Action downloadOK) {
    bIsContinueUpdateRes = true;
    UpdateResOKFunc = downloadOK;
    if (bResUpdateOK) {
        if (downloadOK) downloadOK();
        co_return;
    }
    // With 10 files due and 4 complete, 6 remain and the count restarts at 0, so that a second
    // call does not subtract the same files again. The subtraction is done in 64 bits to keep
    // clear of int overflow.
    updateResCount = static_cast<int>(std::int64_t{updateResCount} - completeCount);
    completeCount = 0;
    if (updateResCount <= 0) co_return;

    // Opens the loading screen and starts its bar at none of the remaining files.
    UI::LoadingUI::Instance().Open();
    Util::SetIsUpdateRes(true);
    Util::SetIsRealLoadingBar(true);
    Util::BeginRollingText();
    Util::UpdateLoadingProgress(0, 1, false);
    Util::SetDownnFileProgress(0, updateResCount);
}

}  // namespace Velmor::Manager
