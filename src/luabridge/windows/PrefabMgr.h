#pragma once

#include <memory>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Fgui {
class PrefabObject;
}

/// Counts the windows that hold each template, and keeps the named layers of their 3D content.
class PrefabMgr {
public:
    static void AddRes(const std::string& pathName);
    static bool IsRes(const std::string& pathName);

    /// The last release unloads the template's dynamic resource.
    static void RemoveRes(const std::string& path);

    /// A child that the parent has already only becomes its last; any other is added by `AddChildPrefab`.
    static void AddChild(Engine::SceneObject& child, Engine::SceneObject& parent);
    static void AddChild(const Fgui::PrefabObject& child, const Fgui::PrefabObject& parent);

    /// At the parent's origin, unturned and unscaled.
    static void AddChildPrefab(Engine::SceneObject& child, Engine::SceneObject& parent);

    /// Raises for a name that has been added before.
    static std::shared_ptr<Fgui::PrefabObject> AddLayer(int layerIndex, const std::string& name);

    /// An active instance of the built-in template "Public/" + `resUrl`, which must exist.
    static Engine::SceneObject& CreatePublicPrefab(const std::string& resUrl);
};
