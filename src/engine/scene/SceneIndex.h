#pragma once

#include <map>
#include <string>

#include "engine/base/Lasting.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The roots and the tagged objects. Only the scene module uses it.
struct SceneIndex {
    static SceneIndex& Get() { return Lasting<SceneIndex>(); }

    static SceneObject* FindActive(const Siblings& among, std::string_view path);
    static SceneObject* FindActiveAnywhere(const Siblings& among, std::string_view path);

    Siblings roots;
    std::string activeScene;
    std::map<std::string, std::map<int, SceneObject*>, std::less<>> tagged;  ///< By tag, then by instance id.
};

}  // namespace Engine
