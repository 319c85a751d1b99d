// UpdateManager: the file lists.

#include <algorithm>
#include <span>

#include "content/downloads/ListedFile.h"
#include "content/store/DataStore.h"
#include "content/update/ContentFiles.h"
#include "content/update/Road.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace Velmor::Manager {

using namespace Engine;
using Utility::Util;

namespace {

using Lines = std::vector<std::string>;
using Digests = UpdateManager::Digests;

// Maps each listed path to its digest, taking only lines that begin with res. A line such as
// res/ui/a|abc|0 becomes digests["res/ui/a"] = "abc", and when a path is listed twice the later
// line wins. A line that yields no fields is passed over.
void Feed(std::span<const std::string> lines, Digests& digests) {
    for (const std::string& line : lines) {
        if (!line.starts_with("res") || line.ends_with("manifest")) continue;
        if (const Lines fields = ContentFiles::Fields(line); !fields.empty()) digests[fields[0]] = fields[1];
    }
}

/// Half of it in this frame, and half in the next.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): awaited at once by their owner.
Routine ReadList(const char* name, Lines& kept, Digests& digests) {
    // The local copy lives in the coroutine, so both halves come from the same text even if the
    // kept member is changed while this routine waits for its frame.
    const Lines lines = kept = ContentFiles::ReadLines(name);
    // With an odd count the second half is the longer: 5 lines are fed as 2 and 3, a single line
    // as 0 and 1. An empty list feeds two empty spans.
    const std::size_t half = lines.size() / 2;
    Feed(std::span(lines).first(half), digests);
    co_await NextFrame();
    Feed(std::span(lines).subspan(half), digests);
}

/// The data folder's, whole; unless it holds those very lines already, so that a full disk can take a bundle that it
/// holds.
void WriteFileList(const Lines& lines) {
    DataStore::WriteIfChanged(ContentFiles::InData(ContentFiles::fileList), Text::Join(lines, "\n") + "\n");
}

// Whole takes the path as given or under res/. Ending takes a path in whatever folder, so long as
// the name follows a slash.
enum class Match { Whole, Ending };

bool Names(std::string_view listed, const std::string& abName, Match match) {
    if (match == Match::Whole) return listed == abName || listed == "res/" + abName;
    // The added slash keeps to whole path parts: ui/a.ab matches res/zh/ui/a.ab but not
    // res/myui/a.ab. The index file is left out, so that a namesake in a deeper folder cannot
    // stand in for it.
    return abName != AppConst::ResIndexFile && listed.ends_with("/" + abName);
}

// The index counts in the list that was searched, so it may be used on that list alone.
struct Record {
    std::size_t index;
    std::string line;  ///< With the server's MD5.
};

/// The first line that names the bundle, among those that the server has too.
std::optional<Record> FindRecord(const Lines& lines, const std::string& abName, Match match, const Digests& remote) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t bar = lines[i].find('|');
        if (bar == std::string::npos || !Names(std::string_view(lines[i]).substr(0, bar), abName, match)) continue;
        const std::string name = lines[i].substr(0, bar);
        // The digest map holds only names that begin with res, so a line for ui/a is looked up as
        // ui/a and then as res/ui/a. The new line keeps the name as it was listed. If neither key
        // is known, the search goes on to the next matching line.
        for (const std::string& key : {name, "res/" + name})
            if (const std::string* digest = remote.Find(key)) return Record{i, name + "|" + *digest + "|0"};
    }
    return std::nullopt;
}

}  // namespace

// Reads the data folder's list, the package's and the server's, each in two halves with frame
// waits between, so that no single frame bears all of it. CalculateRes and IsAssetBundleNeedUpdate
// work on the digest maps filled here.
Routine UpdateManager::GetDownloadRes() {
    co_await ReadList(ContentFiles::fileList, localFilesLines, localFileNameAndMD5);
    co_await NextFrame();
    co_await ReadList(ContentFiles::packageFileList, interFilesLines, interFileNameAndMD5);
    co_await NextFrame();
    co_await ReadList(ContentFiles::remoteFileList, remoteFilesLines, remoteFileNameAndMD5);
}

void UpdateManager::CheckSaveFile(const std::string& abName) {
    // Stops at the largest int instead of overflowing. The count rises even when no list knows the
    // name, and ContinueDownloadRes later subtracts it from the files still due.
    if (completeCount < std::numeric_limits<int>::max()) ++completeCount;
    // Updates the data folder's own line if there is one, and otherwise appends the server's.
    // Either way the digest written is the server's.
    const auto record = [&](Match match) -> const char* {
        if (const auto known = FindRecord(localFilesLines, abName, match, remoteFileNameAndMD5)) {
            localFilesLines[known->index] = known->line;
            return "存一遍";
        }
        if (const auto added = FindRecord(remoteFilesLines, abName, match, remoteFileNameAndMD5)) {
            localFilesLines.push_back(added->line);
            return "2存一遍";
        }
        return nullptr;
    };
    // Both lists are tried for the whole path before either is tried for an ending. For a.ab, a
    // server line res/a.ab is thus appended, where an ending match first would have rewritten a
    // local res/ui/a.ab.
    const char* recorded = record(Match::Whole);
    if (!recorded) recorded = record(Match::Ending);
    if (!recorded) return Log::Error("no abName:{}", abName);

    // Before the list is written: should that fail, the running game still knows what it holds.
    const std::string key = abName.starts_with("res") && abName != AppConst::ResIndexFile ? abName : "res/" + abName;
    // The key comes from the name as given, not from the line that matched. A bundle found only by
    // its ending may therefore have no digest under this key, and then the map is left alone and
    // the warning below is logged.
    const std::string* digest = remoteFileNameAndMD5.Find(key);
    if (digest) localFileNameAndMD5[key] = *digest;
    WriteFileList(localFilesLines);
    Log::Info("{}{}", recorded, abName);
    if (!digest) Log::Warning("The server's file list has no {}", key);
}

// Drops the record of a bundle so that it counts as absent. True means that a line was removed and
// the shorter list was written; false means that no line named it or that the write failed.
bool UpdateManager::ForgetFile(const std::string& abName) {
    const std::string key = "res/" + abName;
    // The bar ends the path, so forgetting res/ui/a leaves res/ui/ab|... in place. Duplicate lines
    // of the same path all go.
    if (std::erase_if(localFilesLines, [&](const std::string& line) { return line.starts_with(key + "|"); }) == 0)
        return false;
    // Done before the write, so that even if the write fails this run finds no local digest.
    localFileNameAndMD5.erase(key);
    try {
        WriteFileList(localFilesLines);
        return true;
    } catch (const Error& error) {
        Log::Warning(
            "{} in the data folder does not open, and the file list cannot say so, so the next start opens it "
            "again: {}",
            abName, error.what());
        return false;
    }
}

// Makes the data folder's record of a bundle the same as the package's. Nothing changes when the
// package does not list it.
void UpdateManager::RecordPackageFile(const std::string& abName) {
    const std::string key = "res/" + abName;
    const auto shipped = std::ranges::find_if(interFilesLines, [&](const std::string& line) {
        const Lines fields = ContentFiles::Fields(line);
        return !fields.empty() && fields[0] == key;
    });
    if (shipped == interFilesLines.end()) return;
    // The old lines go first, so that the path ends up with one line. The iterator points into the
    // package's list and stays valid while this list changes.
    std::erase_if(localFilesLines, [&](const std::string& line) { return line.starts_with(key + "|"); });
    localFilesLines.push_back(*shipped);
    localFileNameAndMD5[key] = ContentFiles::Fields(*shipped)[1];
    WriteFileList(localFilesLines);
}

// A bundle with no local digest needs fetching even if the server does not list it. One that has a
// digest needs it only if the server lists a different one. Paths with /fairy/ in them are never
// reported.
bool UpdateManager::IsAssetBundleNeedUpdate(const std::string& abName) const {
    if (Text::Contains(abName, "/fairy/")) return false;
    const std::string key = abName.starts_with("res") ? abName : "res/" + abName;
    const std::string* local = localFileNameAndMD5.Find(key);
    const std::string* remote = remoteFileNameAndMD5.Find(key);
    return !local || (remote && !ListedFile{key, *remote}.SameAs(*local));
}

// The steps depend on each other: the server's list must be in the data folder before
// GetDownloadRes reads it, and the maps must be filled before CalculateRes compares them.
Routine UpdateManager::DownloadFilesAndHandle() {
    // Replaced only when the server's has changed: a full disk starts a game that needs nothing new.
    const std::string file = ContentFiles::InData(ContentFiles::remoteFileList);
    co_await DownloadFileAs(fmt::format("{}{}{}?v={}", AppConst::ResUrl, ContentFiles::patchFolder,
                                        ContentFiles::remoteFileList, Util::RandomTime()),
                            file, BodyKind::FileList, false, shortTimeout);
    co_await GetDownloadRes();
    co_await CalculateRes();
}

Routine UpdateManager::CalculateRes() {
    Road::Report("计算更新资源数");
    updateFiles.clear();
    for (const auto& [name, digest] : remoteFileNameAndMD5) {
        const std::string* local = localFileNameAndMD5.Find(name);
        // A missing file is always due. A changed one is due only when the installed version
        // equals the newest, or when its name contains DynamicRes. With 1.3.2 installed and 1.3.7
        // newest, a changed res/ui/a is therefore not counted here. OnResUpdate sets the flag
        // before this runs.
        if (!local ||
            (!ListedFile{name, digest}.SameAs(*local) && (isLocalRomoteVersion || Text::Contains(name, "DynamicRes"))))
            updateFiles.push_back(name);
    }
    updateResCount = static_cast<int>(updateFiles.size());
    Log::Info("热更资源数:{}", updateResCount);
    Road::Report("计算更新资源数完毕");
    // Nothing is awaited above, so this statement is what makes the function a coroutine.
    co_return;
}

}  // namespace Velmor::Manager
