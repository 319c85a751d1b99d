#include "content/downloads/KnownDigests.h"

#include <array>
#include <map>
#include <tuple>

#include <sys/stat.h>
#include <sys/xattr.h>

#include "content/store/DataStore.h"
#include "engine/base/Error.h"
#include "engine/base/Lasting.h"
#include "engine/base/Md5.h"
#include "engine/base/ThreadPool.h"

using namespace Engine;

namespace {

/// Kept with the file itself, so that a later start knows it too. A file system without such attributes only costs
/// that start a hash.
constexpr const char* attribute = "user.tessary.md5";

struct Facts {
    dev_t device;
    ino_t inode;
    std::string stamp;  ///< What changes whenever the file's bytes do: its size and its time of change.

    auto operator<=>(const Facts&) const = default;
};

struct Known {
    Facts facts;
    std::string md5;
};

Facts FactsOf(const std::string& file) {
    struct stat facts{};
    if (::stat(file.c_str(), &facts) != 0) throw Error("cannot read {}", file);
    return {facts.st_dev, facts.st_ino,
            fmt::format("{} {}.{:09}", facts.st_size, facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec)};
}

/// What the file's attribute says, when it was set for the file as it is now.
std::string Recorded(const std::string& file, const Facts& facts) {
    std::array<char, 128> value{};
    const ssize_t size = ::getxattr(file.c_str(), attribute, value.data(), value.size());
    if (size <= 0) return "";
    const std::string_view recorded(value.data(), static_cast<std::size_t>(size));
    const std::size_t space = recorded.rfind(' ');
    if (space == recorded.npos || recorded.substr(0, space) != facts.stamp) return "";
    return std::string(recorded.substr(space + 1));
}

void Keep(const std::string& file, const Facts& facts, std::string md5) {
    // Setting it changes no time that the stamp holds. It may wait for the file system's journal, and so is left to
    // the pool; should another file have taken the name meanwhile, the stamp does not fit it.
    ThreadPool::Queue([file, value = facts.stamp + ' ' + md5] { DataStore::SetAttribute(file, attribute, value); });
    Lasting<std::map<std::string, Known>>()[file] = {facts, std::move(md5)};
}

}  // namespace

namespace KnownDigests {

std::string Of(const std::string& file) {
    const Facts facts = FactsOf(file);
    const auto& known = Lasting<std::map<std::string, Known>>();
    if (const auto found = known.find(file); found != known.end() && found->second.facts == facts)
        return found->second.md5;
    std::string md5 = Recorded(file, facts);
    if (md5.empty()) {
        md5 = Md5::HexOfFile(file);
        // Changed while it was read: it is hashed again next time.
        if (FactsOf(file) != facts) return md5;
    }
    Keep(file, facts, md5);
    return md5;
}

void Remember(const std::string& file, std::string md5) { Keep(file, FactsOf(file), std::move(md5)); }

}  // namespace KnownDigests
