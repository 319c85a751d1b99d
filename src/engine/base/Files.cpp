#include "engine/base/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const std::string& path,
                       std::error_code code = {errno, std::generic_category()}) {
    throw Error("cannot {} {}: {}", verb, path, code.message());
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool Exists(const std::string& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool FolderExists(const std::string& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::string Read(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Fail("read", file);
    const ScopeExit close([&] { ::close(descriptor); });

    // The size is only a hint: the kernel's own files report none.
    struct stat facts{};
    ::fstat(descriptor, &facts);
    std::string bytes(static_cast<std::size_t>(facts.st_size) + 64, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) bytes.resize(size * 2 + 4096);
        const ssize_t count = ::read(descriptor, bytes.data() + size, bytes.size() - size);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) size += static_cast<std::size_t>(count);
    }
    bytes.resize(size);
    return bytes;
}

std::string ReadText(const std::string& file) {
    std::string text = Read(file);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void Write(const std::string& file, std::string_view bytes, Readers readers) {
    if (const fs::path folder = fs::path(file).parent_path(); !folder.empty()) CreateFolder(folder);

    static std::atomic<unsigned> serial = 0;
    const std::string temporary = fmt::format("{}.{}-{}.part", file, ::getpid(), serial++);
    const mode_t mode = readers == Readers::OwnerOnly ? 0600 : 0644;
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (descriptor < 0) Fail("write", file);
    const ScopeExit close([&] { ::close(descriptor); });

    if (!WriteAll(descriptor, bytes) || ::fsync(descriptor) != 0 || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::error_code code(errno, std::generic_category());
        ::unlink(temporary.c_str());
        Fail("write", file, code);
    }
}

void CreateFolder(const std::string& folder) {
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) Fail("create", folder, code);
}

void Remove(const std::string& path) {
    std::error_code code;
    fs::remove_all(path, code);
    if (code) Fail("remove", path, code);
}

std::vector<std::string> ListRecursively(const std::string& folder) {
    std::vector<std::string> files;
    if (!FolderExists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> Inside(std::string_view folder, std::string_view name) {
    constexpr std::string_view slashes = "/\\";
    if (name.empty() || name.find_first_of(slashes) == 0 || name.find('\0') != name.npos) return std::nullopt;
    for (std::size_t start = 0; start < name.size();) {
        const std::size_t end = std::min(name.find_first_of(slashes, start), name.size());
        if (name.substr(start, end - start) == "..") return std::nullopt;
        start = end + 1;
    }
    return fmt::format("{}{}{}", folder, folder.ends_with('/') ? "" : "/", name);
}

}  // namespace Engine::Files
