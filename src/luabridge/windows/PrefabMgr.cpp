/*
 * Keeps two kinds of state in one `Prefabs` object that its functions reach through `Lasting`: a
 * use count for each template path, and the layers by name. `AddRes` and `RemoveRes` have to be
 * paired, since the release that brings a count to 0 unloads the template. Layers and other
 * children are put in place by `AddChild`, which passes to `AddChildPrefab` whatever has another
 * parent.
 */
#include "luabridge/windows/PrefabMgr.h"

#include "content/dynamic/AssetMgr.h"
#include "core/extensions/HashMap.h"
#include "engine/assets/Resources.h"
#include "engine/base/Lasting.h"
#include "engine/scene/SceneObject.h"
#include "luabridge/windows/PrefabObject.h"

using namespace Engine;
using Fgui::PrefabObject;

namespace {

struct Prefabs {
    // The layers hang under this object and so survive a change of scene with it.
    Prefabs() { layerPrefab->KeepAcrossScenes(); }

    Ref<SceneObject> layerPrefab = SceneObject::Create("layerPrefab");
    HashMap<std::string, std::shared_ptr<PrefabObject>> layerMap;
    HashMap<std::string, int> loadNumDic;  ///< Every count is above 0.
};

}  // namespace

void PrefabMgr::AddRes(const std::string& pathName) { ++Lasting<Prefabs>().loadNumDic[pathName]; }

bool PrefabMgr::IsRes(const std::string& pathName) { return Lasting<Prefabs>().loadNumDic.contains(pathName); }

void PrefabMgr::RemoveRes(const std::string& path) {
    auto& counts = Lasting<Prefabs>().loadNumDic;
    int* count = counts.Find(path);
    // An unknown path is ignored. A count of 2 becomes 1 and stays; a count of 1 becomes 0, so the
    // entry goes and the template is unloaded.
    if (!count || --*count > 0) return;
    counts.erase(path);
    AssetMgr::RemoveLoad(path);
}

void PrefabMgr::AddChild(SceneObject& child, SceneObject& parent) {
    if (child.GetTransform().GetParent() != &parent.GetTransform()) return AddChildPrefab(child, parent);
    // With 4 children the last index is 3.
    child.GetTransform().SetSiblingIndex(parent.GetTransform().GetChildCount() - 1);
}

void PrefabMgr::AddChild(const PrefabObject& child, const PrefabObject& parent) {
    AddChild(*child.gameObject, *parent.gameObject);
}

void PrefabMgr::AddChildPrefab(SceneObject& child, SceneObject& parent) {
    Transform& place = child.GetTransform();
    place.SetParent(&parent.GetTransform());
    // A refused child keeps its own position, rotation and scale.
    if (place.GetParent() != &parent.GetTransform()) return;  // Refused.
    place.SetLocalRotation({});
    place.SetLocalPosition({});
    place.SetLocalScale(Vec3::one);
}

std::shared_ptr<PrefabObject> PrefabMgr::AddLayer(int /*layerIndex*/, const std::string& name) {
    Prefabs& prefabs = Lasting<Prefabs>();
    const auto layer = std::make_shared<PrefabObject>();
    layer->CreatePrefab(name);
    AddChild(*layer->gameObject, *prefabs.layerPrefab);
    if (!prefabs.layerMap.emplace(name, layer).second) throw Error("the layer {} has been added already", name);
    return layer;
}

SceneObject& PrefabMgr::CreatePublicPrefab(const std::string& resUrl) {
    const std::string path = "Public/" + resUrl;
    SceneObject& instance = Instantiate(Require(Resources::Load<SceneObject>(path), path));
    instance.GetTransform().SetLocalPosition({});
    instance.SetActive(true);
    return instance;
}
