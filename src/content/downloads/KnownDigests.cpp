#include "content/downloads/KnownDigests.h"

#include <map>
#include <tuple>

#include <sys/stat.h>

#include "engine/base/Error.h"
#include "engine/base/Lasting.h"
#include "engine/base/Md5.h"

using namespace Engine;

namespace {

/// What changes whenever the file's bytes do.
using Stamp = std::tuple<dev_t, ino_t, off_t, std::int64_t, std::int64_t>;

struct Known {
    Stamp stamp;
    std::string md5;
};

Stamp StampOf(const std::string& file) {
    struct stat facts{};
    if (::stat(file.c_str(), &facts) != 0) throw Error("cannot read {}", file);
    return {facts.st_dev, facts.st_ino, facts.st_size, facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec};
}

}  // namespace

namespace KnownDigests {

std::string Of(const std::string& file) {
    auto& known = Lasting<std::map<std::string, Known>>();
    const Stamp stamp = StampOf(file);
    if (const auto found = known.find(file); found != known.end() && found->second.stamp == stamp)
        return found->second.md5;
    std::string md5 = Md5::HexOfFile(file);
    // Changed while it was read: it is hashed again next time.
    if (StampOf(file) == stamp) known[file] = {stamp, md5};
    return md5;
}

void Remember(const std::string& file, std::string md5) {
    Lasting<std::map<std::string, Known>>()[file] = {StampOf(file), std::move(md5)};
}

}  // namespace KnownDigests
