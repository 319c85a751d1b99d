/*
 * Counts the users of UI packages, puts templates into graphs, and sets up the toolkit's font,
 * options, waiting window and text tip. `IsLoadDic` holds the keys whose package has been added,
 * `PackageDic` how many users each has, and `Drop` clears both. A template travels from
 * `CreateUIPrefab` through `CreateUIPrefabCom`, which checks that the graph still has a place for
 * it, to `SetGoWrapper`.
 */
#include "luabridge/windows/FUIMgr.h"

#include "content/dynamic/AssetMgr.h"
#include "core/config/AppConst.h"
#include "engine/assets/Font.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Fonts.h"
#include "engine/toolkit/Graph.h"
#include "engine/toolkit/Options.h"
#include "engine/toolkit/Root.h"
#include "engine/toolkit/Stage.h"
#include "engine/toolkit/Timers.h"
#include "engine/toolkit/Transition.h"
#include "engine/toolkit/UiPackage.h"
#include "luabridge/windows/LoadingUIWin.h"
#include "luabridge/windows/PrefabMgr.h"

using namespace Engine;
using namespace Engine::Toolkit;

namespace Fgui {
namespace {

/// Takes what the toolkit shows out of the sight of the scene's cameras.
void MoveStageAway() {
    constexpr float stageY = 10000, cameraY = -10005;
    Stage::SetY(stageY);
    Transform& camera = Stage::GetCamera().GetTransform();
    // Only x is kept; y and z are overwritten.
    camera.SetLocalPosition({camera.GetLocalPosition().x, cameraY, 0});
}

}  // namespace

void FUIMgr::Init() {
    Options::enhancedTextOutline = true;
    Timers::Add(1, 1, &MoveStageAway);
    LoadingUIWin::init();
}

void FUIMgr::SetFont(Font& font) {
    // Clears first, so that the new font is the only one registered. `defaultFont` then has to use
    // the same name that it was registered under.
    Fonts::Clear();
    Fonts::Register(font.GetName(), font);
    Log::Info("加入字体====={}", font.GetName());
    Options::defaultFont = font.GetName();
}

bool FUIMgr::IsClickUI() {
    const Element* target = Stage::GetTouchTarget();
    if (!target) return false;
    Log::Info("点中fgui====={}", target->GetName());
    if (const Transform* parent = target->GetTransform().GetParent()) Log::Info("点中fgui====={}", parent->GetName());
    return true;
}

// Adds the package on the first call for a key and only raises the count on later ones. Without a
// bundle the package is found by its path.
void FUIMgr::AddPackage(const std::string& pathName, Bundle* bundle) {
    if (!IsLoadDic.contains(pathName)) {
        try {
            bundle ? UiPackage::Add(*bundle) : UiPackage::Add(pathName);
        } catch (const std::exception& error) {
            Log::Info("{}找不到包：{}", error.what(), pathName);
        }
        // Set even when adding has raised, so a missing package is not tried again until `Drop`
        // erases the key.
        IsLoadDic[pathName] = true;
    }
    int& count = PackageDic[pathName];
    // Stops at the largest int, because going past it would be undefined behaviour.
    if (count < std::numeric_limits<int>::max()) ++count;
}

// In update mode a key passes only if it has been added before; outside it, every key passes.
bool FUIMgr::NeedsNoLoad(const std::string& key) { return IsLoadDic.contains(key) || !AppConst::UpdateMode; }

void FUIMgr::AddLoadePack(const std::string& FguiPackPath, const std::string& packName, NameCallback callback) {
    if (!NeedsNoLoad(FguiPackPath + packName)) return;
    AddPackage(FguiPackPath + packName);
    callback(packName);
}

void FUIMgr::LoaderOtherPack(const std::string& url, NameCallback callback) {
    if (!NeedsNoLoad(url)) return;
    AddPackage(url);
    callback(LastSegment(url));
}

void FUIMgr::RemovePackage(const std::optional<std::string>& FguiPackPath, const std::string& packageName) {
    // A key containing "/Public" is left alone, so its count does not fall by this way. Otherwise,
    // with path "ui/", the key "ui/Shop" gives the package name "Shop".
    if (!Text::Contains(packageName, "/Public"))
        Release(packageName, Text::Replace(packageName, FguiPackPath.value_or(""), ""));
}

void FUIMgr::RemoveOtherPackage(const std::string& url) { Release(url, LastSegment(url)); }

// Drops the package whatever its count, where `RemoveOtherPackage` gives back a single one.
void FUIMgr::DelOtherPackage(const std::string& url) {
    if (PackageDic.contains(url)) Drop(url, LastSegment(url));
}

void FUIMgr::Release(const std::string& key, std::string_view package) {
    int* count = PackageDic.Find(key);
    if (!count) return;
    // A count of 3 becomes 2; a count of 1 drops the package instead of leaving a zero behind. A
    // key without a count is ignored above, so one release too many does no harm to the tables.
    if (*count > 1)
        --*count;
    else
        Drop(key, package);
}

void FUIMgr::Drop(const std::string& key, std::string_view package) {
    // The toolkit lets go of the package before `AssetMgr` is told to remove the load behind it.
    // With the key gone from both tables, the next `AddPackage` adds the package afresh.
    UiPackage::Remove(package);
    PackageDic.erase(key);
    IsLoadDic.erase(key);
    AssetMgr::RemoveLoad(key);
}

void FUIMgr::CreateUIPrefab(const std::string& resUrl, Graph* graph, ObjectCallback callback) {
    if (!graph) return;
    // Hidden until the instance is ready, and it stays hidden if none can be made. A null graph
    // has already returned, without a load and without the callback.
    graph->SetVisible(false);
    const auto loaded = [own = Ref(graph), callback](const AssetMgr::Job& job) {
        SceneObject* instance = CreateUIPrefabCom(*job, own);
        if (callback) callback(instance);
    };
    AssetMgr::LoadAssetBundle(resUrl, loaded, &TypeOf<SceneObject>(), graph, nullptr, /*isLoadIndex=*/false);
}

SceneObject* FUIMgr::CreateUIPrefabCom(LoaderBytesVO& job, Graph* graph) {
    const SceneObject* prefab = job.data ? job.GetPrefab() : nullptr;
    if (!prefab) {
        Log::Error("的不到资源" + job.resName);
        return nullptr;
    }
    // The graph may have been discarded or taken from its parent during the load. This is tested
    // before `Instantiate`, so no instance is left without a host.
    if (!graph || graph->IsDiscarded() || !graph->GetParent()) {
        Log::Warning("gGraph已不存在" + job.resName);
        return nullptr;
    }
    graph->SetVisible(true);
    return SetGoWrapper(&Instantiate(*prefab), graph);
}

SceneObject* FUIMgr::SetGoWrapper(SceneObject* object, Graph* graph) {
    if (!object) return nullptr;
    Require(graph, "the graph").Host(object);
    // Set after hosting, because a local position is relative to the parent that the object has by
    // then.
    object->GetTransform().SetLocalPosition({});
    return object;
}

void FUIMgr::AddChildPrefab(SceneObject& object, SceneObject& parent) { PrefabMgr::AddChildPrefab(object, parent); }

void FUIMgr::ReplaceGameObject(SceneObject& newObject, SceneObject& oldObject) {
    Transform& place = newObject.GetTransform();
    const Transform& old = oldObject.GetTransform();
    // The parent comes first: the local position, rotation and scale, and the sibling index, are
    // all relative to it. `oldObject` stays where it is and is neither hidden nor destroyed.
    place.SetParent(old.GetParent());
    if (place.GetParent() != old.GetParent()) return;  // Refused.
    place.SetLocalPosition(old.GetLocalPosition());
    place.SetLocalRotation(old.GetLocalRotation());
    place.SetLocalScale(old.GetLocalScale());
    place.SetSiblingIndex(old.GetSiblingIndex());
    newObject.SetName(oldObject.GetName());
    newObject.SetActive(oldObject.IsActiveSelf());
}

void FUIMgr::ReplaceGameObjectChild(SceneObject& newObject, SceneObject& oldObject) {
    // Works on a copy, since each `SetParent` changes the list of children. Children A, B and C
    // are moved in the order C, B, A.
    const auto children = oldObject.GetTransform().CopyChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (*child) (*child)->SetParent(&newObject.GetTransform());
}

Sprite* FUIMgr::LoadResourcesSprite(std::string_view resUrl) { return Resources::Load<Sprite>(resUrl); }

void FUIMgr::ShowModalWait(const std::optional<std::string>& tips) {
    Root::Instance().ShowModalWait();
    // The search is repeated on each call until the window is found, and the result is then
    // reused. An empty address is ruled out because it would match a child that has no
    // `resourceUrl`.
    if (!globalModalWaitingWin) {
        const std::string& url = Options::globalModalWaiting = UiPackage::GetItemUrl("waitingwin", "ModalWaitingWin");
        for (Element* child : Root::Instance().Children())
            if (!url.empty() && child->resourceUrl == url) globalModalWaitingWin = child;
    }
    if (globalModalWaitingWin) globalModalWaitingWin->SetText(tips.value_or("加载中，请稍后..."));
}

void FUIMgr::CloseModalWait() { Root::Instance().CloseModalWait(); }

void FUIMgr::ShowTextTip(std::string_view tips) {
    Container& dialog = Require(dynamic_cast<Container*>(UiPackage::CreateObject("Public", "TextDialog")), "the tip");
    Root::Instance().AddChild(dialog).SetText(tips);
    // The tip discards itself when its first transition ends, so the component "TextDialog" must
    // have at least one.
    dialog.GetTransitionAt(0)->Play([shown = Ref(dialog)] { shown->Discard(); });
}

}  // namespace Fgui
