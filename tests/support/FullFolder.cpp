/*
 * Puts a tmpfs mount over a folder and uses up its room, its entries or its right to write. The
 * constructor moves the old content aside, mounts, copies the content back and only then fills;
 * the destructor frees, copies the content out, unmounts and moves that copy into place. `Free`
 * goes by the prefix "filler", which the constructor gives its own files.
 */
#include "support/FullFolder.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mount.h>
#include <unistd.h>

namespace Support {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t page = 4096;

}  // namespace

FullFolder::FullFolder(std::string where, std::size_t freeBytes, Left left)
    : folder(std::move(where)), filler(folder + "/filler"), left(left) {
    const std::string held = folder + ".held";
    std::size_t bytes = 0, entries = 1;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            ++entries;
            // Tmpfs stores whole pages, so a file of 5000 bytes counts as 8192.
            if (entry.is_regular_file()) bytes += (entry.file_size() + page - 1) / page * page;
        }
        fs::rename(folder, held);
    }
    fs::create_directory(folder);
    options = fmt::format("size={},nr_inodes={},mode=755", bytes + (std::size_t{4} << 20),
                          left == Left::NoEntry ? entries + 64 : std::size_t{1} << 20);
    mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    // The copy back also runs when the mount failed, or the folder would stay empty.
    if (fs::exists(held)) {
        fs::copy(held, folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        fs::remove_all(held);
    }
    if (!mounted) return;

    // Read-only comes after the copy, which has to write here.
    if (left == Left::ReadOnly) {
        readOnly = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options.c_str()) == 0;
        return;
    }
    if (left == Left::NoEntry) {
        // Empty files take an entry each and no pages, until `open` fails.
        for (int serial = 0;; ++serial) {
            const int descriptor = ::open(fmt::format("{}-{}", filler, serial).c_str(), O_WRONLY | O_CREAT, 0600);
            if (descriptor < 0) break;
            ::close(descriptor);
        }
        return;
    }
    const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string zeros(page, '\0');
    off_t size = 0;
    while (::write(descriptor, zeros.data(), zeros.size()) == static_cast<ssize_t>(zeros.size())) size += page;
    if (::ftruncate(descriptor, size - static_cast<off_t>(freeBytes)) != 0) mounted = false;
    ::close(descriptor);
}

FullFolder::~FullFolder() {
    if (!mounted) return;
    Free();
    const std::string kept = folder + ".kept";
    // The content leaves before the unmount, as tmpfs loses it then.
    fs::copy(folder, kept, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    ::umount2(folder.c_str(), MNT_DETACH);
    fs::remove_all(folder);
    fs::rename(kept, folder);
}

void FullFolder::Free() {
    // The exchange clears the flag, so a second call, such as the destructor's, mounts nothing.
    if (std::exchange(readOnly, false)) ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT, options.c_str());
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("filler")) fs::remove(entry.path());
}

}  // namespace Support
