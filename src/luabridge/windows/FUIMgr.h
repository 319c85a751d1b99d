#pragma once

#include <optional>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "engine/types/Object.h"

namespace Engine {
class Bundle;
class Font;
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Engine::Toolkit {
class Container;
class Element;
class Graph;
}  // namespace Engine::Toolkit

class LoaderBytesVO;

namespace Fgui {

/// The game's glue to the UI toolkit: the counts of its packages, its overlays, and scene objects in its graphs.
/// A package's key is the exact text under which it was added.
class FUIMgr {
public:
    using NameCallback = Engine::Delegate<void(std::string)>;
    using ObjectCallback = Engine::Delegate<void(Engine::SceneObject*)>;
    using Graph = Engine::Toolkit::Graph;

    static void Init();

    /// Makes it the toolkit's only font, and its default.
    static void SetFont(Engine::Font& font);

    /// Whether the current touch is on an element of the toolkit, whose name it then logs.
    static bool IsClickUI();

    /// Counts the key. The first time it adds the package: from the bundle, or without one by the key as a path.
    /// A package that cannot be added is counted all the same.
    static void AddPackage(const std::string& pathName, Engine::Bundle* bundle = nullptr);

    // In update mode these only count a key that is registered, and otherwise never call back.
    static void AddLoadePack(const std::string& FguiPackPath, const std::string& packName, NameCallback callback);
    static void LoaderOtherPack(const std::string& url, NameCallback callback);

    /// The last release removes the package and unloads its dynamic resource. Keys that contain "/Public" stay.
    static void RemovePackage(const std::optional<std::string>& FguiPackPath, const std::string& packageName);

    // For a key whose last segment is the package's name. The second ignores the count.
    static void RemoveOtherPackage(const std::string& url);
    static void DelOtherPackage(const std::string& url);

    /// Hides the graph until the template has loaded, and then shows an instance in it. The callback gets that, or
    /// null; it does not run when the load fails.
    static void CreateUIPrefab(const std::string& resUrl, Graph* graph, ObjectCallback callback);
    static Engine::SceneObject* SetGoWrapper(Engine::SceneObject* object, Graph* graph);

    static void AddChildPrefab(Engine::SceneObject& object, Engine::SceneObject& parent);
    static void ReplaceGameObject(Engine::SceneObject& newObject, Engine::SceneObject& oldObject);

    /// The children arrive in reverse order.
    static void ReplaceGameObjectChild(Engine::SceneObject& newObject, Engine::SceneObject& oldObject);

    static Engine::Sprite* LoadResourcesSprite(std::string_view resUrl);

    /// Needs the package "waitingwin". The first call may only name the pane, and show nothing.
    static void ShowModalWait(const std::optional<std::string>& tips);
    static void CloseModalWait();

    /// Needs the package "Public".
    static void ShowTextTip(std::string_view tips);

    static void ShowPlayerImg(Engine::Toolkit::Container*, const std::optional<std::string>& /*avatar*/,
                              int /*vipLevel*/) {}

    static inline Engine::OrderedMap<std::string, bool> IsLoadDic;
    static inline Engine::OrderedMap<std::string, int> PackageDic;
    static inline std::string ResPath = "Res_new/";
    static inline std::string DynamicResPath = "DynamicRes/";
    static inline std::string FguiPath = "Fairy/";
    static inline std::string PrefabsPath = "Prefabs/";

private:
    /// The graph is the caller's own: a job that several have joined names only the first as its target.
    static Engine::SceneObject* CreateUIPrefabCom(LoaderBytesVO& job, Graph* graph);

    static bool NeedsNoLoad(const std::string& key);
    static void Release(const std::string& key, std::string_view package);
    static void Drop(const std::string& key, std::string_view package);

    static inline Engine::Ref<Engine::Toolkit::Element> globalModalWaitingWin;
};

/// What follows the last "/", or all of it.
inline std::string LastSegment(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace Fgui
