#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The small files by which the package, the data folder and the content server describe their content
/// (docs/update.md).
namespace ContentFiles {

inline constexpr const char* version = "version.txt";
inline constexpr const char* packageVersion = "packageVersion.txt";
inline constexpr const char* fileList = "files.txt";
inline constexpr const char* packageFileList = "interFile.txt";
inline constexpr const char* remoteFileList = "remoteFiles.txt";
inline constexpr const char* dynamicFileList = "dynamicfiles.txt";  ///< Of the dynamic resources, in their tree.
inline constexpr const char* splash = "BootUI.jpg";

/// Below the server's version folder.
inline constexpr const char* patchFolder = "Patchs/";

/// The preference that holds the version of the installed configuration archive.
inline constexpr const char* configVersionKey = "CfgUpdateVersion";

/// The path of a file in the data folder. Raises for a name that leaves it.
std::string InData(std::string_view name);

/// The lines of a file in the data folder; none when it is missing.
std::vector<std::string> ReadLines(std::string_view name);

/// The fields of a list's line; none unless it has two at least.
std::vector<std::string> Fields(std::string_view line);

/// The pieces of an archive's name without ".zip": "lua", "6" and "120" for "lua_6_120.zip".
std::vector<std::string> NamePieces(std::string_view archive);

}  // namespace ContentFiles
