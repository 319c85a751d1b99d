#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/FunctionRef.h"

namespace Engine::Zip {
class Reader;
struct Entry;
}  // namespace Engine::Zip

/// The data folder, which the game keeps between runs (the device's persistent data path), and the one door through
/// which a file there is written, moved, copied or removed; `tools/check-store` fails the build for any other road.
///
/// - A file is replaced whole or not at all, and its bytes are on disk before it takes its name (and so before any list
///   records it).
/// - Every partial or staged file lives in one staging folder of the data folder, the temporaries of `Write` included,
///   and the store empties that folder when it opens: start-up opens it before anything else, and any use opens it.
///
/// Paths are whole paths, as the callers build them. Files outside the data folder (a developer's content folder in
/// debug mode) are written the same way, with their temporaries beside them. Safe on any thread.
namespace DataStore {

using Engine::Files::Readers;

/// The data folder; empty while the device names none.
std::string Root();

/// The staging folder, with a closing slash.
std::string Staging();

/// Opens the store for the data folder that the device names now: staging is emptied, and the file layer puts its
/// temporaries there. Once for each data folder; every other call here opens the store too.
void Open();

/// A new path in staging for a body that is to become `target` (`kind` tells what it is, as "admitted").
std::string Stage(const std::string& target, std::string_view kind);

/// The one partial file of `target` in staging, into which a transfer appends across its attempts in this run.
std::string PartialOf(const std::string& target);

/// Opens a staged or partial file as `std::fopen` does; null, with `errno` set, when it cannot.
std::FILE* OpenStaged(const std::string& file, const char* mode);

/// Flushes a staged file's bytes, off the main thread, so that `Move` renames it without waiting for the disk.
void MakeDurable(const std::string& file);

void Write(const std::string& file, std::string_view bytes, Readers readers = Readers::Everyone);

/// As `Write`, unless the file holds these very bytes already: then nothing is written, so that a full disk can still
/// record what it holds. Answers whether it wrote.
bool WriteIfChanged(const std::string& file, std::string_view bytes, Readers readers = Readers::Everyone);

/// `Write` in pieces (see `Engine::Files::Writer`); its temporary is in staging.
class Writer : public Engine::Files::Writer {
public:
    explicit Writer(std::string file, Readers readers = Readers::Everyone);
};

/// Gives `source`, a whole file, the name `target` (over an existing file, making its folder if need be), once its
/// bytes are on disk.
void Move(const std::string& source, const std::string& target);

/// Replaces `target` whole by a copy of `source`.
void Copy(const std::string& source, const std::string& target);

void CreateFolder(const std::string& folder);

/// A file, or a folder with all in it; nothing there is no error.
void Remove(const std::string& path);

/// Extracts the archive into `folder`, as `Engine::Zip::Reader::ExtractAll` does: all its files are flushed together
/// before any takes its name.
void Unpack(const Engine::Zip::Reader& archive, const std::string& folder,
            Engine::FunctionRef<void(const Engine::Zip::Entry&)> extracted);

}  // namespace DataStore
