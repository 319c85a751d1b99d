#pragma once

#include <functional>
#include <optional>
#include <string>

/// The digests of local files, remembered for as long as a file's stamp (`Engine::Files::Stamp`: its inode, size and
/// times of modification and of change) stays as it was, so that a file is hashed at most once however often it is
/// asked about, and one that a download stored never. No tool sets the time of change back, so a file that has been
/// written in place, whatever was done to its other times since, is hashed again. Those of the data folder are also
/// kept in its index "knownDigests.txt", so that a later start need not hash them either; the index is never written
/// from the main thread, and a file's own attributes are neither read nor written. Main thread only.
namespace KnownDigests {

/// The file's MD5 in lower-case hex. Raises when it cannot be read.
std::string Of(const std::string& file);

/// What is remembered of the file as it is now, without reading it.
std::optional<std::string> Remembered(const std::string& file);

/// As `Of`, but a file that is not remembered is hashed on the pool, so that no frame waits for it. `done` runs on the
/// main thread with the MD5, or with none when the file cannot be read: at once for a file that is remembered, else in
/// a later frame. Those who ask for a file while it is hashed share that hash.
void Learn(const std::string& file, std::function<void(std::optional<std::string>)> done);

/// What a file that has just been stored holds, so that nobody hashes it again.
void Remember(const std::string& file, std::string md5);

/// Of a file that is not, or may no longer be, what was remembered.
void Forget(const std::string& file);

}  // namespace KnownDigests
