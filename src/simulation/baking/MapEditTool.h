#pragma once

#include <optional>
#include <string>

#include "core/extensions/HashMap.h"

namespace Engine {
class Transform;
}

/// The folders of the map tools, and the path maps that they keep there.
class MapEditTool {
public:
    using PathMap = HashMap<std::string, std::string>;

    static std::string savePath();

    /// The names from the root down, joined by "/".
    static std::string GetTransPath(const Engine::Transform& transform);

    static void SaveMapJson(const std::string& mapName, const PathMap& pathMap);

    /// None when there is no such file.
    static std::optional<PathMap> GetMapJson(const std::string& mapName);

    /// Copies one file, always over an existing one.
    static void CopyDirIntoDestDirectory(const std::string& sourceFileName, const std::string& destFileName,
                                         bool overwrite);

    /// Raises when the name would leave the folder.
    static std::string FileIn(const std::string& folder, const std::string& name);

    static inline bool isDynamicRes = true;
    static inline bool isMinPrefabs = false;
};
