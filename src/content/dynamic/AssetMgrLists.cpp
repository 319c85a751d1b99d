// The two lists of dynamic resources, and the tests of local copies against them.

#include <map>

#include "content/downloads/BodyKind.h"
#include "content/downloads/Copies.h"
#include "content/downloads/KnownDigests.h"
#include "content/downloads/ListedFile.h"
#include "content/dynamic/AssetMgr.h"
#include "content/screens/NetErrorUI.h"
#include "content/store/DataStore.h"
#include "content/update/ContentFiles.h"
#include "core/config/AppConst.h"
#include "core/config/Deployment.h"
#include "core/extensions/HashMap.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "engine/scene/Component.h"

using namespace Engine;
using Velmor::Manager::GameResServerType;
using Velmor::UI::NetErrorUI;

namespace {

using FileList = HashMap<std::string, std::shared_ptr<FileVdataInfo>>;

constexpr const char* listName = ContentFiles::dynamicFileList;
// For the server's list only; the package's list is loaded with the loader's defaults.
constexpr int listTimeout = 10, listAttempts = 2;

// Both maps are filled by Parse, so their keys have one form: the bundle name up to its first dot,
// in lower case.
struct Lists {
    FileList fileVdataMap;                ///< The server's.
    FileList streamingAssetFileVdataMap;  ///< The package's.
};

std::string_view BeforeFirstDot(std::string_view name) { return name.substr(0, name.find('.')); }
// This equals the key that Parse stores only for a lower-case name whose first dot begins
// `AppConst::ExtName`.
std::string PackageKey(const std::string& bundleName) { return Text::Replace(bundleName, AppConst::ExtName, ""); }

/// The names are file names of the data folder.
bool IsFlat(std::string_view name) {
    // Bundle names are appended directly to the data folder and to the server's address, so
    // neither kind of slash may occur in them.
    return name != "." && name.find_first_of("/\\") == name.npos && Files::Inside("", name);
}

FileList Parse(const LoaderBytesVO& job) {
    FileList list;
    for (const std::string& line : Text::Split(job.GetWebText().value_or(""), '\n')) {
        const std::vector<std::string> fields = Text::Split(line, '|');
        // Skips blank lines, lines without a digest, and names that are not plain file names, so
        // every stored entry has passed IsFlat.
        if (fields.size() < 2 || !IsFlat(fields[0])) continue;
        const auto entry = std::make_shared<FileVdataInfo>(fields[0], fields[1]);
        if (fields.size() > 2) entry->size = fields[2];
        list.Put(Text::ToLower(BeforeFirstDot(fields[0])), entry);
    }
    return list;
}

// The pre servers are tested first, so they get "pre/" whatever IsOfficialServer answers. A server
// that is neither pre nor official yields `ResUrlFront` + "develop/Android/DynamicRes/". The
// result ends with a slash because file names are appended to it.
std::string BaseAddress() {
    const GameResServerType server = AppConst::gameResServerType;
    const bool isPre = server == GameResServerType::AndroidPre || server == GameResServerType::iOSPre;
    const char* stage = isPre ? "pre/" : AppConst::IsOfficialServer() ? "release/" : "develop/";
    std::string address = AppConst::ResUrlFront + stage + "Android/";
    if (AppConst::IsOfficialServer()) {
        address =
            Text::Replace(address, Deployment::Get("resourceLabelOverseas"), Deployment::Get("resourceLabelHome"));
        address = Text::Replace(address, "Pellux", "Marrin");
    }
    return address + "DynamicRes/";
}

/// It only defeats caches: the minutes stand where the month would, and the hour is that of a 12-hour clock.
std::string Stamp() {
    const Date now = Clock::LocalDate();
    // The hour's formula turns 0 into 12, leaves 12 as it is, and turns 13 into 1.
    return fmt::format("{0:04}{1:02}{2:02}{3:02}{1:02}{4:02}", now.year, now.minute, now.day, (now.hour + 11) % 12 + 1,
                       now.second);
}

// `done` runs only once a list has been accepted. Every failure opens the dialog, whose action
// calls this again with the same stamp and the same `done`, so whoever waits on Init keeps waiting
// meanwhile.
void RequestServerList(const std::string& stamp, const Action& done) {
    const std::string address = AssetMgr::WebUrl + listName + "?v=" + stamp;
    const auto failed = [stamp, done, address](AssetMgr::Job job) {
        Log::Info("LoadUpdateerror===dynamicfiles");
        Log::Warning("{} could not be fetched: {}", address, job->LastFailure());
        NetErrorUI::Instance().Open(NetErrorUI::dialog, std::nullopt, [=] { RequestServerList(stamp, done); });
    };
    // Holds `failed`, so that a reply that is no file list ends in the same dialog as a request
    // that failed.
    const auto arrived = [done, failed](AssetMgr::Job job) {
        // A portal's page, or a server's error, answers as a list would. Content without dynamic resources lists none.
        const BodyKind kind(BodyKind::FileList, BodyKind::Empty::Valid);
        if (!kind.Admits(listName, job->GetWebText().value_or(""))) return failed(job);
        Log::Info("LoadUpdatecom===dynamicfiles");
        // The map is replaced before `done` runs, because `done` may already look up or load
        // resources.
        const FileList& list = Lasting<Lists>().fileVdataMap = Parse(*job);
        Log::Info("动态文件总数{}", list.size());
        if (done) done();
    };
    LoaderBytesVO::Load(false, address, listName, &TypeOf<TextAsset>(), arrived, {}, failed, listTimeout, listAttempts);
}

// Nothing waits for this list. Until it arrives, or if it cannot be read,
// CheckMd5FileStreamingAssets answers false, and resources come from the data folder or the
// server.
void RequestPackageList() {
    const auto arrived = [](AssetMgr::Job job) {
        const FileList& list = Lasting<Lists>().streamingAssetFileVdataMap = Parse(*job);
        Log::Info("本地动态文件总数{}", list.size());
    };
    const auto failed = [](AssetMgr::Job) { Log::Error("本地没有dynamicfiles.txt"); };
    const std::string file = AssetMgr::GetWWWStreamingAssetsPath() + "DynamicRes/" + listName;
    LoaderBytesVO::Load(false, file, file, &TypeOf<TextAsset>(), arrived, {}, failed);
}

}  // namespace

void AssetMgr::Init(Component* host, Action done) {
    LoadMonoBehaviour = host;
    // Must precede RequestServerList, which builds its address from `WebUrl`.
    WebUrl = BaseAddress();
    Log::Info("AppConst.DebugMode={}======AssetMgrWebUrl={}", Text::FromBool(AppConst::DebugMode), WebUrl);

    // Drops the entries of an earlier Init, so that no lookup is answered from an old list while
    // the new ones are on their way.
    Lasting<Lists>() = {};
    if (AppConst::UpdateMode) {
        Log::Info("LoadUpdate=dynamicfiles{}", listName);
        RequestServerList(Stamp(), done);
        RequestPackageList();
    } else if (done) {
        done();
    }
}

// Turns a logical path into the form of the keys: "UI/Main" is looked up as "ui@main". The path
// has to come without an extension, since the keys have none.
std::shared_ptr<FileVdataInfo> AssetMgr::GetFileBundleInfo(std::string_view pathName) {
    return Lasting<Lists>().fileVdataMap.Get(Text::Replace(Text::ToLower(pathName), "/", "@"));
}

std::shared_ptr<FileVdataInfo> AssetMgr::GetFileBundleInfoAllName(std::string_view name) {
    return GetFileBundleInfo(BeforeFirstDot(name));
}

// The key is used as given, so it must already be in lower case and joined by '@'.
std::optional<std::string> AssetMgr::GetFileBundleInfoVData(const std::string& key) {
    const auto entry = Lasting<Lists>().fileVdataMap.Get(key);
    return entry ? std::optional(entry->vData) : std::nullopt;
}

// The names are taken from the entries rather than the keys, and so keep the list's upper and
// lower case.
std::vector<std::string> AssetMgr::GetAllfileNameList() {
    std::vector<std::string> names;
    for (const auto& [key, entry] : Lasting<Lists>().fileVdataMap)
        names.emplace_back(BeforeFirstDot(entry->bundleName));
    return names;
}

// The digest in the query changes with the content, so a new version of a file has a new address.
std::string AssetMgr::AddressOf(const FileVdataInfo& entry) {
    return WebUrl + entry.bundleName + "?v=" + Text::Trim(entry.vData);
}

// Asking has effects: the file's folder is created if it can be, and an unknown digest starts to
// be learnt.
bool AssetMgr::CheckMd5File(std::string_view pathName, std::string_view v) {
    const auto file = Files::Inside(DataPath(), Text::Trim(pathName));
    if (!file) return false;
    Guarded([&] { DataStore::CreateFolder(file->substr(0, file->rfind('/'))); });
    // No package copy is offered here; CheckMd5FileStreamingAssets answers for that one.
    const Copies::Copy copy = Copies::Current(*file, "", {*file, std::string(v)});
    if (copy.unverified) KnownDigests::Learn(*file, nullptr);  // So that a later question has its answer.
    return copy.source == Copies::Source::Data && !copy.unverified;
}

namespace {

/// By file.
std::map<std::string, ListedFile>& Unverified() { return Lasting<std::map<std::string, ListedFile>>(); }

}  // namespace

// Extracting removes the record, so one file job takes it and a second one for the same file finds
// none.
std::optional<ListedFile> AssetMgr::TakeUnverified(const std::string& file) {
    auto taken = Unverified().extract(file);
    return taken ? std::optional(std::move(taken.mapped())) : std::nullopt;
}

Copies::Copy AssetMgr::CurrentCopy(const FileVdataInfo& entry, const std::string& shipped) {
    const auto file = Files::Inside(DataPath(), Text::Trim(entry.bundleName));
    Copies::Copy copy = Copies::Current(file.value_or(""), shipped, {entry.bundleName, entry.vData});
    // Noted for the file job that will open this copy, which asks by this same path. A newer
    // question replaces an older digest.
    if (copy.unverified) Unverified().insert_or_assign(copy.path, ListedFile{entry.bundleName, entry.vData});
    return copy;
}

// A name without `AppConst::ExtName` is refused before the lookup. A package file with another
// digest is logged and passed over.
bool AssetMgr::CheckMd5FileStreamingAssets(const std::string& pathName, std::string_view v) {
    if (!Text::Contains(pathName, AppConst::ExtName)) return false;
    const auto entry = Lasting<Lists>().streamingAssetFileVdataMap.Get(PackageKey(pathName));
    const bool matches = entry && ListedFile{pathName, std::string(v)}.SameAs(entry->vData);
    if (entry && !matches) Log::Info("CheckMd5File本地StreamingAsset文件要替换" + pathName);
    return matches;
}

// Lasts until the package's list is loaded again by Init.
void AssetMgr::ForgetPackageCopy(const std::string& bundleName) {
    Lasting<Lists>().streamingAssetFileVdataMap.erase(PackageKey(bundleName));
}

bool AssetMgr::CheckUpdateFile(const std::string& pathName) {
    if (!AppConst::UpdateMode) return true;
    const auto entry = GetFileBundleInfo(pathName);
    if (!entry) {
        Log::Error("找不到AssetBundleCheckUpdateFile: " + pathName);
        return false;
    }
    const bool inPackage = CheckMd5FileStreamingAssets(entry->bundleName, entry->vData);
    // CheckMd5File stands first so that it runs even when the package has the file; otherwise the
    // digest of the data copy would not be learnt from this question.
    return CheckMd5File(entry->bundleName, entry->vData) || inPackage;
}
