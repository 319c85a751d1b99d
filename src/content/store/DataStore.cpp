#include "content/store/DataStore.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "engine/base/Device.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Md5.h"
#include "engine/base/Zip.h"

using namespace Engine;

namespace DataStore {
namespace {

constexpr const char* stagingName = "staging/";

std::mutex& Lock() {
    static std::mutex mutex;
    return mutex;
}

/// The data folder that the store was opened for.
std::string& Opened() {
    static std::string root;
    return root;
}

/// Staged files whose bytes are on disk, as they were then.
std::map<std::string, Files::Stamp>& Durable() {
    static std::map<std::string, Files::Stamp> files;
    return files;
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

/// The staging folder when `file` lies in the data folder; empty otherwise.
std::string StagingFor(const std::string& file) {
    Open();
    const std::string root = WithSlash(Root());
    return !root.empty() && file.starts_with(root) ? Staging() : "";
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void RememberDurable(const std::string& file) {
    const std::optional<Files::Stamp> stamp = Files::StampOf(file);
    const std::lock_guard lock(Lock());
    if (stamp) Durable()[file] = *stamp;
}

/// Whether the file is as it was when its bytes were known to be on disk; forgets it either way.
bool WasDurable(const std::string& file) {
    const std::optional<Files::Stamp> stamp = Files::StampOf(file);
    const std::lock_guard lock(Lock());
    const auto found = Durable().find(file);
    if (found == Durable().end()) return false;
    const bool durable = stamp == found->second;
    Durable().erase(found);
    return durable;
}

}  // namespace

std::string Root() {
    std::string root = Device::Current().persistentDataPath;
    while (root.size() > 1 && root.ends_with('/')) root.pop_back();
    return root;
}

std::string Staging() { return WithSlash(Root()) + stagingName; }

void Open() {
    const std::string root = Root();
    if (root.empty()) return;
    const std::lock_guard lock(Lock());
    if (Opened() == root) return;
    // Nothing of this run can be in staging yet: the file layer stages nothing there before this. The folder itself
    // stays, and is made only when something is staged, so that a full or read-only disk still starts.
    const std::string staging = Staging(), folder = staging.substr(0, staging.size() - 1);
    try {
        namespace fs = std::filesystem;
        std::error_code missing;
        // Whatever else has its name goes whole; a link is removed, never followed.
        if (fs::symlink_status(folder, missing).type() != fs::file_type::directory) Files::Remove(folder);
        for (const auto& entry : fs::directory_iterator(folder, missing)) Files::Remove(entry.path());
    } catch (const std::exception& error) {
        Log::Warning("what an earlier run left in {} stays there: {}", staging, error.what());
    }
    Files::StageBelow(root, staging);
    Durable().clear();
    Opened() = root;
}

std::string Stage(const std::string& target, std::string_view kind) {
    static std::atomic<unsigned> serial = 0;
    const std::string staging = StagingFor(target);
    return fmt::format("{}.{}.{}", staging.empty() ? target : staging + NameOf(target), serial++, kind);
}

std::string PartialOf(const std::string& target) {
    const std::string staging = StagingFor(target);
    if (staging.empty()) return target + ".temp";
    // Named by the whole target, so that files of one name in two folders keep apart.
    return fmt::format("{}{}.{}.temp", staging, NameOf(target), Md5::Hex(target).substr(0, 8));
}

std::FILE* OpenStaged(const std::string& file, const char* mode) {
    if (!StagingFor(file).empty()) Files::CreateFolder(Staging());
    return std::fopen(file.c_str(), mode);
}

void MakeDurable(const std::string& file) {
    Files::FlushFile(file);
    RememberDurable(file);
}

void Write(const std::string& file, std::string_view bytes, Readers readers) {
    Open();
    Files::Write(file, bytes, readers);
    if (file.starts_with(Staging())) RememberDurable(file);
}

bool WriteIfChanged(const std::string& file, std::string_view bytes, Readers readers) {
    Open();
    return Files::WriteIfChanged(file, bytes, readers);
}

Writer::Writer(std::string file, Readers readers) : Files::Writer((Open(), std::move(file)), readers) {}

void Move(const std::string& source, const std::string& target) {
    Open();
    if (!WasDurable(source)) Files::FlushFile(source);
    // Staged away from it, the target may have no folder yet.
    const std::string folder = std::filesystem::path(target).parent_path();
    if (!Files::FolderExists(folder)) Files::CreateFolder(folder);
    Files::Move(source, target);
}

void Copy(const std::string& source, const std::string& target) {
    Open();
    Files::Copy(source, target);
}

void CreateFolder(const std::string& folder) {
    Open();
    Files::CreateFolder(folder);
}

void Remove(const std::string& path) {
    Open();
    Files::Remove(path);
}

void Unpack(const Zip::Reader& archive, const std::string& folder, FunctionRef<void(const Zip::Entry&)> extracted) {
    Open();
    archive.ExtractAll(folder, extracted);
}

}  // namespace DataStore
