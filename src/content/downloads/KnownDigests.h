#pragma once

#include <string>

/// The digests of local files, remembered until a file changes (another file in its place, another size or another
/// time of change), so that a file is hashed at most once however often it is asked about. Each is also kept with the
/// file, where the file system allows, so that a later start need not hash it either. Main thread only.
namespace KnownDigests {

/// The file's MD5 in lower-case hex. Raises when it cannot be read.
std::string Of(const std::string& file);

/// What a file that has just been stored holds, so that nobody hashes it again.
void Remember(const std::string& file, std::string md5);

}  // namespace KnownDigests
