/*
 * Brings the configuration tables up to date: asks the gateway for a list of archive names,
 * downloads those whose version differs from the stored one, and unpacks them into the tables
 * folder. The steps are chained by coroutines and callbacks, with `updateOK` handed along to the
 * end. Failures go to the retry dialog, except that a lack of disk space is waited out. `zipFiles`
 * holds the whole round and `updateFiles` what is still to be fetched, so one round has to end
 * before another starts.
 */
#include "content/update/CfgUpdateManager.h"

#include <nlohmann/json.hpp>

#include "content/downloads/Room.h"
#include "content/screens/NetErrorUI.h"
#include "content/store/DataStore.h"
#include "content/update/CZip.h"
#include "content/update/ContentFiles.h"
#include "content/update/Road.h"
#include "core/config/AppConst.h"
#include "core/config/Deployment.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "engine/net/WebRequest.h"
#include "luabridge/behaviours/LuaHelper.h"
#include "luabridge/facades/CSUtilManager.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "platform/utils/Debuger.h"
#include "platform/utils/Json.h"

namespace Velmor::Manager {

using namespace Engine;
using namespace SDK::Scripts::Utils;
using Component::CZip;
using Utility::Util;

namespace {

constexpr int gatewayTimeout = 5;
constexpr int archiveTimeout = 10;

struct Source {
    const char* folder;
    const char* gatewayKey;
};

// Any type other than the two named falls to the develop folder.
Source SourceFor(ServerType type) {
    switch (type) {
        case ServerType::InterNet: return {"ConfigCDN/pre/", "gatewayHostHome"};
        case ServerType::ForeignNet: return {"ConfigCDN/release/", "gatewayHostOverseas"};
        default: return {"ConfigCDN/develop/", "gatewayHostOverseas"};
    }
}

// Without a name this is the folder itself, closing slash included.
std::string InTables(const std::string& name = "") { return ContentFiles::InData("Tables/" + name); }

// Outside the editor the dots go: "1.2.3" is sent as "123".
std::string VersionValue() {
    const std::string version = Text::Trim(Utility::LuaHelper::GetVersionInfo());
    return CSUtilManager::isEditor() ? version : Text::Replace(version, ".", "");
}

// Reads the second piece of the name as the number of files; empty when there is no such piece or
// it is not a number.
std::optional<std::uint32_t> DeclaredCount(const std::string& name) {
    const std::vector<std::string> pieces = ContentFiles::NamePieces(name);
    return pieces.size() > 1 ? Text::TryParse<std::uint32_t>(pieces[1]) : std::nullopt;
}

/// Each name becomes a file that is written and deleted, so only plain names pass. Raises for anything else.
std::vector<std::string> ArchiveNames(const JsonValue& reply) {
    if (!reply.is_array()) throw Error("the reply is no JSON array");
    std::vector<std::string> names;
    for (const JsonValue& entry : reply) {
        const std::string name = Json::TextOf(entry);
        const bool isPlain = name.find_first_of("/\\") == name.npos && !Text::Contains(name, "..");
        // One bad entry rejects the whole reply. The text was taken before the string check so
        // that the error can quote the entry.
        if (!entry.is_string() || !isPlain || !Files::Inside("", name) || !DeclaredCount(name))
            throw Error("\"{}\" is not the name of an archive", name);
        names.push_back(name);
    }
    return names;
}

void OfferRetry(const Action& retry) { UI::NetErrorUI::Instance().Open(UI::NetErrorUI::dialog, std::nullopt, retry); }

// The parameters are taken by value because the coroutine outlives the call that started it.
Routine RetryWithRoom(std::string lack, Action retry) {
    co_await Room::Await(std::move(lack));
    retry();
}

}  // namespace

void CfgUpdateManager::OnCfgUpdate(const Action& updateOK) {
    resCndUrl = AppConst::ResUrlNoChannelFront;
    OnCfgUpdateNext(updateOK);
}

void CfgUpdateManager::OnCfgUpdateNext(const Action& updateOK) {
    const Source source = SourceFor(AppConst::serverType);
    // The folder is added to a copy and `resCndUrl` stays bare, so calling this again does not
    // pile up folders.
    AppConst::CdnResUrl = resCndUrl + source.folder;
    AppConst::CDNCfgURL = "https://" + Deployment::Get(source.gatewayKey);
    Debuger::Log("获取配置描述文件");

    const std::string channel = velmorsdkMgr()->GetGameChannel();
    // Encoding keeps a character such as "&" in a value from starting another parameter.
    const std::string url = fmt::format(
        "{}/custom/Kavv/myCfg?channel={}&imei={}&version={}", AppConst::CDNCfgURL, Text::PercentEncode(channel),
        Text::PercentEncode(velmorsdkMgr()->GetPhoneImei()), Text::PercentEncode(VersionValue()));
    Debuger::Log("获取配置描述文件 = " + url);
    StartCoroutine(HttpRequestUrl(url, updateOK));
}

Routine CfgUpdateManager::HttpRequestUrl(std::string url, Action updateOK) {
    Log::Info("获取配置描述文件url 22222 = {}", url);
    const auto request = WebRequest::Get(url);
    request->SetTimeout(gatewayTimeout);
    co_await request->Send();

    const std::string text = request->GetText();
    // A web page may come back from a request that did not fail, so the text is tested as well,
    // and first, so that a page is reported either way.
    if (const bool isPage = Road::ReportIfPage(text); isPage || request->Failed()) {
        Road::ReportFailure(*request);
        Log::Info("获取配置描述文件失败");
        co_return OnUpdateFailed(url, updateOK, isPage ? "the answer is a web page" : request->GetError());
    }

    // Declared outside the `try` so that `GetDownloadRes` runs after it: an error raised there is
    // not taken for an unreadable reply.
    Names offered;
    try {
        const JsonValue reply = Json::Parse(text);
        Log::Info("获取配置描述=={}", Json::Serialize(reply));
        offered = ArchiveNames(reply);
    } catch (const Error& error) {
        const std::string report = std::string("获取配置描述解释失败:") + error.what();
        Log::Info(report);
        Road::Report(report);
        co_return OnUpdateFailed(url, updateOK, error.what());
    }
    GetDownloadRes(offered, updateOK);
}

void CfgUpdateManager::OnUpdateFailed(const std::string& url, const Action& updateOK, const std::string& cause) {
    Log::Error("获取配置描述文件失败");
    Log::Warning("{} is asked for again once the dialog's button is pressed: {}", url, cause);
    // The lambda runs long after this call has returned, so it copies the address and the
    // callback.
    OfferRetry([=, this] { StartCoroutine(HttpRequestUrl(url, updateOK)); });
}

void CfgUpdateManager::GetDownloadRes(const Names& offered, const Action& updateOK) {
    zipFiles.clear();
    DataStore::CreateFolder(InTables());
    for (const std::string& name : offered) {
        Log::Info("{}=====", name);
        // "37_12.zip" gives version "37". The field is left with the version of the last name
        // offered, which `ProcZipFiles` stores on success.
        curCfgVersion = name.substr(0, name.find('_'));
        if (curCfgVersion != Preferences::GetString(ContentFiles::configVersionKey)) zipFiles.push_back(name);
    }
    if (!zipFiles.empty())
        StartDownloads(updateOK);
    else if (updateOK)
        updateOK();
}

void CfgUpdateManager::StartDownloads(const Action& updateOK) {
    // `CalNeedUpdateFile` uses up this copy; `zipFiles` stays whole for unpacking and for a fresh
    // start.
    updateFiles = zipFiles;
    const int total = static_cast<int>(updateFiles.size());
    Log::Info("热更表资源数:{}", total);
    Util::ChangeProgressUpdateState(true);
    Util::SetIsRealLoadingBar(true);
    Util::UpdateLoadingProgress(0, static_cast<float>(total), false);
    CalNeedUpdateFile(updateOK, total, 0);
}

// Fetches one archive at a time, and `DownloadFile` calls back here after each. With three names
// `done` is 0, 1 and 2 for the downloads; the call with 3 finds the list empty and goes on to
// unpacking.
void CfgUpdateManager::CalNeedUpdateFile(const Action& updateOK, int total, int done) {
    if (updateFiles.empty()) return ProcZipFiles(zipFiles, updateOK);
    const std::string name = updateFiles.front();
    updateFiles.erase(updateFiles.begin());
    StartCoroutine(DownloadFile(AppConst::CdnResUrl + name, InTables(name), updateOK, total, done));
}

Routine CfgUpdateManager::DownloadFile(std::string url, std::string file, Action updateOK, int total, int done) {
    Log::Info("DownloadFile:>num:({}/{})=={}", done, total, file);
    Util::UpdateLoadingProgress(static_cast<float>(done), static_cast<float>(total), false);
    const auto request = WebRequest::Get(url);
    request->SetTimeout(archiveTimeout);
    co_await request->Send();

    if (request->Failed()) Log::Warning("{} could not be fetched: {}", url, request->GetError());
    // For want of room it waits for room, and stores the same body then.
    const auto stored = std::make_shared<bool>(false);
    if (!request->Failed()) {
        co_await Room::Keep(
            request, file, {}, BodyKind::Archive, [stored] { *stored = true; },
            [](const std::string& why) {
                // An empty reason is not logged, but `stored` stays false, so the retry is still
                // offered.
                if (!why.empty()) Log::Exception(Error("{}", why));
            });
    }
    if (*stored) {
        Log::Info("{} 100%", request->GetUrl());
        CalNeedUpdateFile(updateOK, total, done + 1);
    } else {
        // The name has already left `updateFiles`, so the retry repeats this download with the
        // same `done`, and earlier archives are not fetched again.
        OfferRetry([=, this] { StartCoroutine(DownloadFile(url, file, updateOK, total, done)); });
    }
}

void CfgUpdateManager::ProcZipFiles(const Names& names, const Action& updateOK) {
    CZip& unpacker = CZip::Create();
    for (const std::string& name : names) {
        const std::string file = InTables(name);
        Log::Info("{}=========文件路径", file);
        Log::Info("是否存在文件:========{}", Text::FromBool(Files::Exists(file)));
        // The names passed `ArchiveNames`, which demands a count, so the 0 is a mere fallback; it
        // would affect the progress and not the unpacking.
        unpacker.AddUnzip(file, InTables(), DeclaredCount(name).value_or(0));
    }
    Road::UnpackOnScreen(unpacker, [=, this](const std::exception_ptr& fault) {
        // The archives go whatever the outcome, which is why both retries below begin with the
        // downloads and not with the unpacking.
        for (const std::string& name : names) DataStore::Remove(InTables(name));
        // Tested before the general fault, because here the retry waits for space instead of for a
        // button.
        if (Road::LacksRoom(fault)) {
            StartCoroutine(RetryWithRoom(Road::What(fault), [=, this] { StartDownloads(updateOK); }));
            return;
        }
        if (fault) return OfferRetry([=, this] { StartDownloads(updateOK); });
        if (!updateOK) return;
        // Stored only after everything is unpacked: a run cut short before this still has the old
        // version, and fetches the archives again next time.
        Preferences::SetString(ContentFiles::configVersionKey, curCfgVersion);
        updateOK();
    });
}

}  // namespace Velmor::Manager
