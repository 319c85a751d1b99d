/*
 * Keeps string-to-string maps as JSON files under Map/MapData in the application's DynamicRes
 * folder, with the path and copy helpers around them. Saving and loading name the file through the
 * same helper, so a map is read back from where it was written. A name that would leave the folder
 * raises there, before any file is read or written.
 */
#include "simulation/baking/MapEditTool.h"

#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/Transform.h"
#include "engine/types/Authoring.h"

using namespace Engine;

namespace {

std::string LoggedMapFile(const std::string& mapName) {
    std::string file = MapEditTool::FileIn(MapEditTool::savePath() + "Map/MapData", mapName + ".json");
    Log::Info(file);
    return file;
}

}  // namespace

std::string MapEditTool::savePath() { return Device::Current().applicationDataPath + "/DynamicRes/"; }

// Climbs to the root first and adds names on the way back, so C under B under A gives "A/B/C",
// with no leading slash.
std::string MapEditTool::GetTransPath(const Transform& transform) {
    return transform.GetParent() ? GetTransPath(*transform.GetParent()) + "/" + transform.GetName()
                                 : transform.GetName();
}

void MapEditTool::SaveMapJson(const std::string& mapName, const PathMap& pathMap) {
    std::vector<std::string> members;
    // Keys and values are both quoted as JSON strings, so quotes or backslashes in an object's
    // name cannot break the file.
    for (const auto& [key, value] : pathMap) members.push_back(Text::QuoteJson(key) + ":" + Text::QuoteJson(value));
    Files::Write(LoggedMapFile(mapName), "{" + Text::Join(members, ",") + "}\n");
}

std::optional<MapEditTool::PathMap> MapEditTool::GetMapJson(const std::string& mapName) {
    const std::string file = LoggedMapFile(mapName);
    if (!Files::Exists(file)) return std::nullopt;
    return ContentNode::Parse(Files::ReadText(file), file).As<PathMap>();
}

void MapEditTool::CopyDirIntoDestDirectory(const std::string& sourceFileName, const std::string& destFileName, bool) {
    Files::Copy(sourceFileName, destFileName);
}

std::string MapEditTool::FileIn(const std::string& folder, const std::string& name) {
    std::optional<std::string> file = Files::Inside(folder, name);
    if (!file) throw Error("{} is outside {}", name, folder);
    return std::move(*file);
}
