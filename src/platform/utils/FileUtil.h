#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The platform code's file helpers. Paths are full paths, and texts are UTF-8. Safe on any thread.
namespace SDK::Scripts::Utils::FileUtil {

// These two make the destination's folder. False when the source is missing or an error is logged. A file that is
// its own destination stays as it is.
bool MoveTo(const std::string& source, const std::string& destination);
bool CopyTo(const std::string& source, const std::string& destination, bool overwrite);

/// Copies the files directly in the folder that end with one of the suffixes; with none given, all. The destination
/// ends with a slash. False if any copy failed.
bool CopyToByDirectory(const std::string& sourceFolder, const std::string& destinationFolder, bool overwrite,
                       std::string_view suffixes, char separator);

/// `skipBom` drops the first three bytes, whatever they are.
std::string ReadFile(const std::string& path, bool skipBom);
std::string FileStreamReadFile(const std::string& path);

// Text is written only to a file that exists.
bool WriteToFileAppend(const std::string& path, std::string_view text);
void WriteToFile(const std::string& path, std::string_view text);

/// An error is logged for a file that exists, and raised for a new one.
void WriteToFile(const std::string& path, std::span<const std::uint8_t> bytes);

// These two never raise.
void DeleteFile(const std::string& path);
void DeleteDire(const std::string& path, bool recursive);

/// Whether a byte-order mark begins the bytes, and more follow it.
bool HasBom(std::string_view bytes);
std::string GetUTF8String(std::string_view bytes);

/// Extracts the entries whose folder part contains `filter`, so none at the archive's root. Raises at an entry that
/// would leave the destination.
void UnZipFile(const std::string& archive, const std::string& destinationFolder, std::string_view filter);

/// What follows the last slash of either kind.
std::string GetLastDirectoryPath(std::string_view path);

}  // namespace SDK::Scripts::Utils::FileUtil
