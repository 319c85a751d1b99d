/*
 * Reads, writes and lists files through POSIX calls and the standard library. Contents are written
 * through `Writer`, which fills a temporary file and then renames it over the target, so that
 * readers find the old file or the new one, but no half-written one. A writer that is destroyed
 * without a commit deletes its temporary and leaves the target as it was. `Fail` turns an error
 * code into an exception that names the path.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// The default code is taken from `errno` at the moment of the call.
[[noreturn]] void Fail(std::string_view verb, const std::string& path,
                       std::error_code code = {errno, std::generic_category()}) {
    // `std::errc` has no name for an exhausted quota, hence the comparison by number.
    if (code == std::errc::no_space_on_device || code.value() == EDQUOT)
        throw NoRoom("cannot {} {}: {}", verb, path, code.message());
    throw Error("cannot {} {}: {}", verb, path, code.message());
}

int OpenToRead(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Fail("read", path);
    return descriptor;
}

/// 0 at the end of the file.
std::size_t ReadSome(int descriptor, char* buffer, std::size_t size, const std::string& file) {
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, size);
        if (count >= 0) return static_cast<std::size_t>(count);
        // A signal can interrupt a read before any byte has arrived; the read is then simply tried
        // again.
        if (errno != EINTR) Fail("read", file);
    }
}

// The mutex guards both paths, which are set together and must be read as a pair.
struct StagingFolder {
    std::mutex mutex;
    std::string root;  ///< With a closing slash; empty while none is set.
    std::string folder;
};

StagingFolder& Staging() {
    static StagingFolder staging;
    return staging;
}

/// The folder that holds the temporaries of `file`, with a closing slash; empty for the file's own.
std::string StagingOf(const std::string& file) {
    StagingFolder& staging = Staging();
    const std::lock_guard lock(staging.mutex);
    return !staging.root.empty() && file.starts_with(staging.root) ? staging.folder : "";
}

}  // namespace

// `staging` has to be on the same file system as the files below `root`, because a rename cannot
// cross from one to another.
void StageBelow(const std::string& root, const std::string& staging) {
    StagingFolder& folder = Staging();
    const std::lock_guard lock(folder.mutex);
    // The closing slash keeps "/database/x" from counting as a file below "/data".
    folder.root = root.ends_with('/') ? root : root + '/';
    folder.folder = staging.ends_with('/') ? staging : staging + '/';
}

bool Exists(const std::string& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool FolderExists(const std::string& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::string Read(const std::string& file) {
    const int descriptor = OpenToRead(file);
    const ScopeExit close([&] { ::close(descriptor); });

    // The size is only a hint: the kernel's own files report none. The spare room suits parsers that read ahead.
    struct stat facts{};
    ::fstat(descriptor, &facts);
    std::string bytes(static_cast<std::size_t>(facts.st_size) + 128, '\0');
    std::size_t size = 0;
    for (;;) {
        // A full buffer must grow before the next read: asking for 0 bytes would answer 0 and look
        // like the end of the file. A file of 1000 bytes starts with room for 1128, so its end is
        // found without growing.
        if (size == bytes.size()) bytes.resize(size * 2 + 4096);
        const std::size_t count = ReadSome(descriptor, bytes.data() + size, bytes.size() - size, file);
        if (count == 0) break;
        size += count;
    }
    bytes.resize(size);
    return bytes;
}

std::string ReadText(const std::string& file) {
    std::string text = Read(file);
    if (text.starts_with(Text::byteOrderMark)) text.erase(0, Text::byteOrderMark.size());
    return text;
}

// The view points into a buffer that the next piece overwrites, so `receive` must copy what it
// keeps. A piece can end in the middle of a line or character.
void ReadInPieces(const std::string& file, FunctionRef<void(std::string_view)> receive) {
    const int descriptor = OpenToRead(file);
    const ScopeExit close([&] { ::close(descriptor); });
    char piece[64 * 1024];
    while (const std::size_t count = ReadSome(descriptor, piece, sizeof piece, file)) receive({piece, count});
}

void Write(const std::string& file, std::string_view bytes, Readers readers) {
    Writer writer(file, readers);
    writer.Append(bytes);
    writer.Commit();
}

bool Holds(const std::string& file, std::string_view bytes) {
    // A missing file has no stamp and so holds nothing. Comparing sizes first spares reading a
    // file that cannot match.
    const auto stamp = StampOf(file);
    return stamp && stamp->size == bytes.size() && Read(file) == bytes;
}

// An equal file is not replaced, so its modification time and identity stay the same.
bool WriteIfChanged(const std::string& file, std::string_view bytes, Readers readers) {
    if (Holds(file, bytes)) return false;
    Write(file, bytes, readers);
    return true;
}

Writer::Writer(std::string target, Readers readers) : file(std::move(target)) {
    // With the process id, this keeps apart the temporaries of writers that run at once. In the
    // staging folder even files from different folders can share a stem.
    static std::atomic<unsigned> serial = 0;
    const std::string staging = StagingOf(file);
    const std::string stem = staging.empty() ? file : staging + fs::path(file).filename().string();
    temporary = fmt::format("{}.{}-{}.part", stem, ::getpid(), serial++);
    const auto create = [&] {
        const mode_t mode = readers == Readers::OwnerOnly ? 0600 : 0644;
        // `O_TRUNC` empties a leftover of the same name, and `O_NOFOLLOW` makes the call fail if a
        // symbolic link stands there.
        return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    };
    descriptor = create();
    // The folder is created only once opening has failed for want of it, which spares the usual
    // case a check.
    if (descriptor < 0 && errno == ENOENT) {
        CreateFolder(fs::path(temporary).parent_path());
        descriptor = create();
    }
    if (descriptor < 0) Fail("write", file);
}

Writer::~Writer() {
    if (descriptor >= 0) ::close(descriptor);
    // The name is empty after a commit, so only an abandoned or failed write is deleted.
    if (!temporary.empty()) ::unlink(temporary.c_str());
}

void Writer::Append(std::string_view bytes) {
    // The system may take fewer bytes than offered, so the loop goes on with what is left.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void Writer::Commit() {
    // The bytes must reach the disk before the rename does, or a power failure could leave the new
    // name on incomplete contents.
    if (descriptor < 0 || ::fsync(descriptor) != 0) Fail("write", file);
    CommitUnflushed();
}

void Writer::Close() {
    if (descriptor < 0) return;
    // Forgotten before closing, so that the destructor does not close the same number again after
    // an error, when it may already belong to another file.
    const int closing = std::exchange(descriptor, -1);
    if (::close(closing) != 0 && errno != EINTR) Fail("write", file);
}

void Writer::CommitUnflushed() {
    // Closing can report a late write error, and at this point the target is still untouched.
    Close();
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        if (errno != ENOENT || FolderExists(fs::path(file).parent_path())) Fail("write", file);
        // The file's folder lies elsewhere than its temporary's, and does not exist yet.
        CreateFolder(fs::path(file).parent_path());
        if (::rename(temporary.c_str(), file.c_str()) != 0) Fail("write", file);
    }
    temporary.clear();
}

// Follows symbolic links, and answers nothing for a folder or a missing file. The times are whole
// nanoseconds: 2 seconds and 5 nanoseconds become 2000000005.
std::optional<Stamp> StampOf(const std::string& file) {
    struct stat facts{};
    if (::stat(file.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
    return Stamp{facts.st_dev, facts.st_ino, static_cast<unsigned long long>(facts.st_size),
                 facts.st_mtim.tv_sec * 1'000'000'000LL + facts.st_mtim.tv_nsec,
                 facts.st_ctim.tv_sec * 1'000'000'000LL + facts.st_ctim.tv_nsec};
}

// Flushes the whole file system that `path` is on, so one call can serve many files written with
// `CommitUnflushed`.
void Flush(const std::string& path) {
    const int descriptor = OpenToRead(path);
    const ScopeExit close([&] { ::close(descriptor); });
    if (::syncfs(descriptor) != 0) Fail("flush", path);
}

void FlushFile(const std::string& file) {
    const int descriptor = OpenToRead(file);
    const ScopeExit close([&] { ::close(descriptor); });
    // Leaves out metadata that is not needed to read the contents back, such as the modification
    // time.
    if (::fdatasync(descriptor) != 0) Fail("flush", file);
}

void Copy(const std::string& source, const std::string& target) {
    Writer writer(target);
    // An error on either side unwinds through `writer`, which discards the partial copy.
    ReadInPieces(source, [&](std::string_view piece) { writer.Append(piece); });
    writer.Commit();
}

// Replaces an existing target file, and fails between file systems instead of copying.
void Move(const std::string& source, const std::string& target) {
    if (::rename(source.c_str(), target.c_str()) != 0) Fail("move", source);
}

void CreateFolder(const std::string& folder) {
    std::error_code code;
    // A folder that already exists is not an error.
    fs::create_directories(folder, code);
    if (code) Fail("create", folder, code);
}

void Remove(const std::string& path) {
    std::error_code code;
    // Takes a folder with everything in it; a path that does not exist is not an error.
    fs::remove_all(path, code);
    if (code) Fail("remove", path, code);
}

std::vector<std::string> ListRecursively(const std::string& folder) {
    std::vector<std::string> files;
    if (!FolderExists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    // The file system lists entries in no particular order; sorting makes the answer repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// Judges the name by its text alone, without looking at the disk, so the path it answers need not
// exist.
std::optional<std::string> Inside(std::string_view folder, std::string_view name) {
    constexpr std::string_view slashes = "/\\";
    // A leading slash would make the name absolute, and a null character would cut the path short
    // in a system call.
    if (name.empty() || name.find_first_of(slashes) == 0 || name.find('\0') != name.npos) return std::nullopt;
    for (std::size_t start = 0; start < name.size();) {
        const std::size_t end = std::min(name.find_first_of(slashes, start), name.size());
        // Only a whole part counts: "a/../b" is refused at its second part, while "a..b" passes.
        if (name.substr(start, end - start) == "..") return std::nullopt;
        start = end + 1;
    }
    return fmt::format("{}{}{}", folder, folder.ends_with('/') ? "" : "/", name);
}

}  // namespace Engine::Files
