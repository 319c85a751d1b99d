#include "content/downloads/KnownDigests.h"

#include <map>
#include <mutex>

#include "content/store/DataStore.h"
#include "core/util/Util.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "engine/base/ThreadPool.h"

using namespace Engine;
using Velmor::Utility::Util;

namespace {

constexpr const char* indexName = "knownDigests.txt";

struct Known {
    Files::Stamp stamp;
    std::string md5;
};

/// Each line is "name|device|inode|size|modified|changed|md5", the name relative to the data folder.
std::map<std::string, Known> Parse(const std::string& text) {
    std::map<std::string, Known> known;
    for (const std::string& line : Text::Split(text, '\n')) {
        const std::vector<std::string> fields = Text::Split(line, '|');
        if (fields.size() != 7) continue;
        const auto device = Text::TryParse<unsigned long long>(fields[1]),
                   node = Text::TryParse<unsigned long long>(fields[2]),
                   size = Text::TryParse<unsigned long long>(fields[3]);
        const auto modified = Text::TryParse<long long>(fields[4]), changed = Text::TryParse<long long>(fields[5]);
        if (!device || !node || !size || !modified || !changed || fields[6].empty()) continue;
        known[fields[0]] = {{*device, *node, *size, *modified, *changed}, fields[6]};
    }
    return known;
}

std::string Serialize(const std::map<std::string, Known>& known) {
    std::string text;
    for (const auto& [name, entry] : known) {
        const Files::Stamp& stamp = entry.stamp;
        text += fmt::format("{}|{}|{}|{}|{}|{}|{}\n", name, stamp.device, stamp.node, stamp.size, stamp.modified,
                            stamp.changed, entry.md5);
    }
    return text;
}

/// The files below the data folder, by their names there, as its index has them.
struct Index {
    std::string folder;  ///< The data folder that it was read from.
    std::map<std::string, Known> known;
    bool saveQueued = false;
    unsigned revision = 0;
};

/// The pool writes the index; a later revision is never overwritten by an earlier one.
struct Writes {
    std::mutex mutex;
    std::map<std::string, unsigned> written;  ///< By index file.
};

Index& IndexOf(const std::string& folder) {
    Index& index = Lasting<Index>();
    if (index.folder == folder) return index;
    index = {folder, {}, false, index.revision};
    // One that cannot be read costs each file one more hash.
    Guarded([&] {
        if (const std::string file = folder + indexName; Files::Exists(file)) index.known = Parse(Files::Read(file));
    });
    return index;
}

/// The files of other folders are remembered for this run only.
std::map<std::string, Known>& Elsewhere() { return Lasting<std::map<std::string, Known>>(); }

/// Where the file is remembered, and by what name.
std::pair<std::map<std::string, Known>*, std::string> Place(const std::string& file) {
    const std::string folder = Util::DataPath();
    if (file.starts_with(folder) && file.size() > folder.size())
        return {&IndexOf(folder).known, file.substr(folder.size())};
    return {&Elsewhere(), file};
}

/// Writes the index once in a frame, on the pool: it is the one file of the data folder that this keeps.
void Save() {
    Index& index = Lasting<Index>();
    ++index.revision;
    if (std::exchange(index.saveQueued, true)) return;
    Loop::Post([] {
        Index& due = Lasting<Index>();
        due.saveQueued = false;
        if (due.folder.empty()) return;
        ThreadPool::Queue([file = due.folder + indexName, text = Serialize(due.known), revision = due.revision] {
            Writes& writes = Lasting<Writes>();
            const std::lock_guard lock(writes.mutex);
            unsigned& written = writes.written[file];
            if (written >= revision) return;
            try {
                DataStore::Write(file, text);
                written = revision;
            } catch (const std::exception& error) {
                Log::Info("the digests are kept for this run only: {}", error.what());  // A later start hashes again.
            }
        });
    });
}

using Learner = std::function<void(std::optional<std::string>)>;

/// The files being hashed on the pool, with those who wait for them.
std::map<std::string, std::vector<Learner>>& Learning() {
    return Lasting<std::map<std::string, std::vector<Learner>>>();
}

void Keep(const std::string& file, const Files::Stamp& stamp, std::string md5) {
    const auto [known, name] = Place(file);
    Known& entry = (*known)[name];
    if (entry.stamp == stamp && entry.md5 == md5) return;
    entry = {stamp, std::move(md5)};
    if (known != &Elsewhere()) Save();
}

}  // namespace

namespace KnownDigests {

std::string Of(const std::string& file) {
    const auto stamp = Files::StampOf(file);
    if (!stamp) throw Error("cannot read {}: it is no file", file);
    if (auto md5 = Remembered(file)) return std::move(*md5);
    std::string md5 = Md5::HexOfFile(file);
    // Changed while it was read: it is hashed again next time.
    if (Files::StampOf(file) == stamp) Keep(file, *stamp, md5);
    return md5;
}

std::optional<std::string> Remembered(const std::string& file) {
    const auto stamp = Files::StampOf(file);
    if (!stamp) return std::nullopt;
    const auto [known, name] = Place(file);
    const auto found = known->find(name);
    if (found == known->end() || found->second.stamp != *stamp) return std::nullopt;
    return found->second.md5;
}

void Learn(const std::string& file, Learner done) {
    if (auto md5 = Remembered(file)) {
        if (done) done(std::move(md5));
        return;
    }
    const auto stamp = Files::StampOf(file);
    if (!stamp) {
        if (done) done(std::nullopt);
        return;
    }
    const auto [waiting, isFirst] = Learning().try_emplace(file);
    if (done) waiting->second.push_back(std::move(done));
    if (!isFirst) return;
    ThreadPool::Queue([file, stamp = *stamp] {
        std::optional<std::string> md5;
        try {
            md5 = Md5::HexOfFile(file);
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): none says that it cannot be read.
        }
        Loop::Post([file, stamp, md5] {
            // Changed while it was read: it is hashed again next time.
            if (md5 && Files::StampOf(file) == stamp) Keep(file, stamp, *md5);
            const auto waiting = Learning().extract(file);
            if (waiting)
                for (const Learner& learner : waiting.mapped()) Guarded([&] { learner(md5); });
        });
    });
}

void Remember(const std::string& file, std::string md5) {
    const auto stamp = Files::StampOf(file);
    if (!stamp) throw Error("cannot remember {}: it is no file", file);
    Keep(file, *stamp, std::move(md5));
}

void Forget(const std::string& file) {
    const auto [known, name] = Place(file);
    if (known->erase(name) > 0 && known != &Elsewhere()) Save();
}

}  // namespace KnownDigests
