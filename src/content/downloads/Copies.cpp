/*
 * Picks the copy of a file to use, the data folder's or the package's, and retires a stored copy
 * that fails. `Current` first has `ClearFor` remove what is no file, then weighs the copy's stamp
 * against this run's failures and its remembered digest against the listed one. `Forget` fills
 * that list of failures, so the next `Current` falls through to the package's copy or to none.
 */
#include "content/downloads/Copies.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "content/downloads/KnownDigests.h"
#include "content/store/DataStore.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"

using namespace Engine;

namespace {

/// The stamps of the copies that failed in this run. Another file in their place has another stamp.
std::vector<Files::Stamp>& Failed() { return Lasting<std::vector<Files::Stamp>>(); }

bool HasFailed(const Files::Stamp& stamp) { return std::ranges::find(Failed(), stamp) != Failed().end(); }

/// Anything, a link that leads nowhere included.
bool IsThere(const std::string& path) {
    struct stat facts{};
    return ::lstat(path.c_str(), &facts) == 0;
}

bool IsPassing(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == EINTR || error == EAGAIN;
}

}  // namespace

namespace Copies {

Copy Current(const std::string& inData, const std::string& shipped, const ListedFile& listed) {
    bool cleared = false;
    if (!inData.empty()) {
        cleared = ClearFor(inData);
        if (const auto stamp = Files::StampOf(inData); stamp && !HasFailed(*stamp)) {
            const auto remembered = listed.HasDigest() ? KnownDigests::Remembered(inData) : std::nullopt;
            // A listed digest with none remembered makes the copy current but `unverified`. A
            // remembered digest that differs from the listed one falls through to the package's
            // copy.
            if (!listed.HasDigest() || !remembered) return {Source::Data, inData, stamp, cleared, listed.HasDigest()};
            if (listed.Matches(*remembered)) return {Source::Data, inData, stamp, cleared};
        }
    }
    if (!shipped.empty() && Files::Exists(shipped)) return {Source::Package, shipped, std::nullopt, cleared};
    return {.cleared = cleared};
}

void Forget(const std::string& inData) {
    KnownDigests::Forget(inData);
    if (const auto stamp = Files::StampOf(inData)) {
        if (!HasFailed(*stamp)) Failed().push_back(*stamp);
    } else if (IsThere(inData)) {
        if (Guarded([&] { DataStore::Remove(inData); }))
            Log::Warning("{} was no file, and is removed, so that a copy can take its place", inData);
    }
}

bool CannotRead(const std::string& file) {
    struct stat facts{};
    // `errno` is judged before `IsThere` runs, since its `lstat` may overwrite it. A link that
    // loops is unreadable for good: `stat` fails, yet the link itself is there.
    if (::stat(file.c_str(), &facts) != 0) return errno != ENOENT && !IsPassing(errno) && IsThere(file);
    if (!S_ISREG(facts.st_mode)) return true;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return !IsPassing(errno) && errno != ENOENT;
    char byte = 0;
    // An empty file reads 0 bytes, which is no failure.
    const bool unread = ::read(descriptor, &byte, 1) < 0 && !IsPassing(errno);
    ::close(descriptor);
    return unread;
}

bool ClearFor(const std::string& target) {
    if (Files::StampOf(target) || !IsThere(target)) return false;
    Forget(target);
    return true;
}

}  // namespace Copies
