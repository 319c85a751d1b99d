/*
 * Copies the package's content into the data folder and unpacks the archives among it.
 * ReadPackageVersion stores the package's version beside the installed one, and IsResNeedExtract
 * compares the two, so the first has to finish before the second is asked. OnResExtract runs
 * Extract until it ends without a want of room; each round starts from an empty folder. The
 * installed version is written last and serves as the mark of a finished extraction.
 */
#include "content/update/ExtractManager.h"

#include <algorithm>

#include "content/downloads/Copies.h"
#include "content/downloads/Room.h"
#include "content/store/DataStore.h"
#include "content/update/CZip.h"
#include "content/update/ContentFiles.h"
#include "content/update/Road.h"
#include "content/update/Version.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "engine/net/WebRequest.h"

namespace Velmor::Manager {

using namespace Engine;
using Component::CZip;
using ContentFiles::InData;
using Utility::Util;

namespace {

constexpr const char* ownScripts = sizeof(void*) == 8 ? "Scripts64_" : "Scripts32_";
// Mask for the third field of a list line; a line with none of these bits set is passed over. A
// field of 1 gives 1 and the file is copied, while 0 or 256 gives 0 and it is not.
constexpr int copyFlags = 0xFF;

bool IsOnAndroid() { return Device::Current().platform == Platform::Android; }

/// On Android the package's content can only be reached by a request.
// The caller awaits these at once, so what they write into outlives them.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine ReadFromPackage(std::string name, std::string& bytes) {
    const std::string source = Util::AppContentPath() + name;
    if (!IsOnAndroid()) {
        bytes = Files::Read(source);
        co_return;
    }
    const auto request = WebRequest::Get(source);
    request->AllowLocalFiles();
    co_await request->Send();
    if (request->Failed()) throw Error("cannot read {}: {}", source, request->GetError());
    bytes = request->GetBody();
}

Routine ReadForExtraction(std::string name, std::string& bytes) {
    Log::Info("正在解包文件:>{}{}", Util::AppContentPath(), name);
    co_await ReadFromPackage(name, bytes);
    if (IsOnAndroid()) Log::Info("文件{}完成状态:True,长度:{}", name, bytes.size());
}
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

std::optional<Version> VersionIn(const char* name) { return Version::Of(Util::GetVersionInfo(InData(name)).get()); }

// Relies on DataPath ending in a slash, since the last character is cut off whatever it is.
void WipeDataFolder() {
    std::string folder = Util::DataPath();
    folder.pop_back();  // With its closing slash, a link would be followed.
    DataStore::Remove(folder);
    DataStore::CreateFolder(folder);
}

}  // namespace

Routine ExtractManager::ReadPackageVersion(Action readCb) {
    DataStore::CreateFolder(Util::DataPath());
    std::string version;
    co_await ReadFromPackage(ContentFiles::version, version);
    // Unchanged, it is not written: a full disk starts a game that needs nothing new.
    co_await Room::Written([&] {
        // The lambda refers to `version` in this coroutine's frame, which stays alive because the
        // call is awaited here.
        Copies::ClearFor(InData(ContentFiles::packageVersion));
        DataStore::WriteIfChanged(InData(ContentFiles::packageVersion), version);
    });
    if (readCb) readCb();
}

bool ExtractManager::IsResNeedExtract() const {
    // One missing folder is enough to ask for an extraction, whatever the versions say.
    for (const char* folder : {"Tables/", "Scripts/", "LuaPB/", "Configs/"})
        if (!Files::FolderExists(InData(folder))) return true;
    const auto installed = VersionIn(ContentFiles::version);
    // Extract writes this version at its very end, so a missing one also tells of an extraction
    // that was cut short.
    if (!installed || !Files::Exists(InData(ContentFiles::fileList))) return true;
    const auto package = VersionIn(ContentFiles::packageVersion);
    // Only a strictly older release is replaced; equal or newer content stays. Without a readable
    // package version there is nothing to compare, and the folder is kept.
    return package && installed->Release() < package->Release();
}

Routine ExtractManager::ExtractFile(std::string fileName, std::function<bool()> mayWrite) {
    const std::string target = InData(fileName);
    std::string bytes;
    co_await ReadForExtraction(fileName, bytes);
    // Asked after the read, because other code can run while the request is awaited and may have
    // changed the answer.
    if (mayWrite && !mayWrite()) co_return;
    Copies::ClearFor(target);
    DataStore::Write(target, bytes);
}

Routine ExtractManager::OnResExtract(Action extractOK) {
    // Stays false when Extract returns early for a fault other than room, which is how that case
    // is told from success below.
    bool extracted = false;
    for (;;) {
        std::string lack;
        try {
            co_await Extract(extracted);
            break;
        } catch (const NoRoom& error) {
            // The message is carried out of the handler because C++ does not allow co_await inside
            // a catch block.
            lack = error.what();
        }
        co_await Room::Await(lack);  // Then all again, from the wiping.
    }
    if (!extracted) co_return Log::Error("The package's content could not be extracted");
    if (extractOK) extractOK();
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): awaited at once by its owner.
Routine ExtractManager::Extract(bool& extracted) {
    WipeDataFolder();
    co_await ExtractFile(ContentFiles::fileList);
    DataStore::Copy(InData(ContentFiles::fileList), InData(ContentFiles::packageFileList));
    std::string version;
    // Held in memory until the end. On disk now, it would make a half-filled folder pass for a
    // complete one.
    co_await ReadForExtraction(ContentFiles::version, version);

    std::vector<std::string> archives;
    for (const std::string& line : ContentFiles::ReadLines(ContentFiles::fileList)) {
        const std::vector<std::string> fields = ContentFiles::Fields(line);
        if (fields.size() < 3 || (Text::ParseOr<int>(fields[2]) & copyFlags) == 0) continue;
        // The list may name the version file itself; copying it here would set the mark of
        // completion too early.
        if (fields[0] == ContentFiles::version) continue;
        // IsArchive also notes whether scripts for this pointer width exist, so the whole list has
        // to be gone through before ProcZipFiles reads that flag.
        if (IsArchive(fields[0])) archives.push_back(fields[0]);
        co_await ExtractFile(fields[0]);
    }

    if (!archives.empty()) {
        // Carries the unpacker's result to this coroutine in three states: empty while it runs, a
        // null pointer for success, and an exception for a fault. The callback shares ownership,
        // so the place it writes to outlives either side.
        const auto outcome = std::make_shared<std::optional<std::exception_ptr>>();
        ProcZipFiles(archives, [outcome](const std::exception_ptr& fault) { *outcome = fault; });
        while (!*outcome) co_await NextFrame();
        if (**outcome) {
            // A want of room is raised again so that OnResExtract waits and starts over; another
            // fault returns with `extracted` still false.
            if (!Road::LacksRoom(**outcome)) co_return;
            std::rethrow_exception(**outcome);
        }
    }
    Preferences::Save();  // They were deleted for this extraction, and must not outlive it.
    // The wiping took the package's version too, which the next start would otherwise have to write again.
    DataStore::Write(InData(ContentFiles::packageVersion), version);
    DataStore::Write(InData(ContentFiles::version), version);
    extracted = true;
}

bool ExtractManager::IsArchive(const std::string& name) {
    // An assignment, not a comparison: it records the find and answers true.
    if (name.starts_with(ownScripts)) return contains32Or64 = true;
    return std::ranges::any_of(AppConst::DataPrefixs,
                               [&](const std::string& start) { return name.starts_with(start); });
}

void ExtractManager::ProcZipFiles(const std::vector<std::string>& names, const CZip::Completion& done) const {
    CZip& unpacker = CZip::Create();
    for (const std::string& name : names) {
        Log::Info("解压文件:{}", name);
        // Both kinds of script archive unpack into "Scripts", so the general one is left out when
        // one for this pointer width exists.
        if (contains32Or64 && name.starts_with("Scripts_")) continue;
        Log::Info("文件{}是否存在:{}", name, Text::FromBool(Files::Exists(InData(name))));

        const std::vector<std::string> pieces = ContentFiles::NamePieces(name);
        // The second piece of the name is the number of files: "lua_6.zip" gives 6 and unpacks
        // into "lua". A name without an underscore gives 0.
        const auto count = pieces.size() > 1 ? Text::ParseOr<std::uint32_t>(pieces[1]) : 0;
        Log::Info("文件数:{}", count);
        unpacker.AddUnzip(InData(name), InData(name.starts_with(ownScripts) ? "Scripts" : pieces[0]), count);
    }
    // The names are captured by value because the job may end after the caller's list is gone. The
    // archives are removed after a fault too, including those that were not queued, and before
    // `done` hears of the outcome.
    unpacker.DoUnzip(nullptr, [names, done](const std::exception_ptr& fault) {
        for (const std::string& name : names) DataStore::Remove(InData(name));
        done(fault);
    });
}

}  // namespace Velmor::Manager
