/*
 * Reads a package's description from its folder, makes that package the running one and loads its
 * first scene. Read checks the file and fills the shared tag, layer and area names; Open builds on
 * it and sets the scene list and device paths. OpenFirstScene relies on the scene list that Read
 * has found not to be empty.
 */
#include "engine/runtime/Package.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Tags.h"
#include "engine/types/Authoring.h"

namespace Engine {

Package Package::Read(const std::string& folder) {
    const std::string file = folder + "/package.json";
    const ContentNode root = ContentNode::Parse(Files::ReadText(file), file);
    root.AllowOnly({"title", "layers", "tags", "areas", "scenes"});

    Package package{root["title"].Text(), root["scenes"].As<std::vector<std::string>>()};
    // OpenFirstScene takes `scenes.front()`, which is undefined for an empty list.
    if (package.scenes.empty()) root["scenes"].Fail("at least one scene expected");
    if (const auto tags = root.Find("tags")) Tags::Define(tags->As<std::vector<std::string>>());
    if (const auto layers = root.Find("layers"))
        for (const auto& [name, number] : layers->Members())
            Layers::SetName(static_cast<int>(number.Integer(0, Layers::count - 1)), name);
    // Numbers start at 2 here, so areas 0 and 1 cannot be renamed, while layers may be named from
    // 0.
    if (const auto areas = root.Find("areas"))
        for (const auto& [name, number] : areas->Members())
            Navigation::SetAreaName(static_cast<int>(number.Integer(2, Navigation::areaCount - 1)), name);
    return package;
}

Package Package::Open(const std::string& folder) {
    Package package = Read(folder);
    SceneLoader::SetBuiltIn(package.scenes);
    Device::Current().applicationDataPath = folder;
    Device::Current().streamingAssetsPath = folder + "/StreamingAssets";
    return package;
}

void Package::OpenFirstScene() const {
    const auto& assets = Resources::Store().Assets(scenes.front());
    // The cast gives null when the first asset at that path is of another type, which is raised as
    // an error below.
    const auto* scene = dynamic_cast<SceneAsset*>(assets.front().Get());
    if (!scene) throw Error("{}: not a scene", scenes.front());
    SceneLoader::Load(*scene, SceneMode::Single);
}

}  // namespace Engine
