/*
 * Carries out the scene set-up that scripts ask for: adding components that control drawing,
 * enlarging mesh bounds, and making objects react to the pointer. The functions are static and
 * mostly independent, but two pieces of state tie some together. `SetUseCameraTrans` chooses the
 * camera that `IsInView` and `EventMouseMono` use, and `mesh2ExpandMesh` remembers which meshes
 * have been enlarged until `InitVar` clears it.
 */
#include "camera/optimize/OptimizeMain.h"

#include "camera/optimize/EventMouseMono.h"
#include "camera/optimize/RenderCtrl.h"
#include "camera/probes/CpuUsageCounter.h"
#include "camera/probes/Eliminate.h"
#include "camera/probes/FPSCounter.h"
#include "core/config/AppConst.h"
#include "engine/base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Stage.h"

using namespace Engine;
using Velmor::SceneTool::RenderCtrl;

namespace {

constexpr std::string_view areaPrefix = "Area_";

// A renderer that is disabled at the time of the call is passed over, and is not picked up later
// unless the call is repeated.
void AddEliminateTo(SceneObject& object) {
    const Renderer* renderer = object.GetComponent<Renderer>();
    if (renderer && renderer->IsEnabled()) object.GetOrAddComponent<Eliminate>();
}

// Works from each skinned renderer up to its parent, which is the prop if its name starts with
// "Prefab". A prop with several skinned renderers is handled once, because the first adds the
// `RenderCtrl` that the check then finds.
void StillProps(SceneObject& scenes) {
    for (const SkinnedMeshRenderer* skin : scenes.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        const Transform* prop = skin->GetTransform().GetParent();
        if (prop && prop->GetName().starts_with("Prefab") && !prop->GetObject().GetComponent<RenderCtrl>())
            prop->GetObject().AddComponent<RenderCtrl>().ShowMesh();
    }
}

}  // namespace

void OptimizeMain::Init() {
    SceneObject& stage = Toolkit::Stage::GetObject();
    stage.AddComponent<FPSCounter>();
    stage.AddComponent<CpuUsageCounter>();
}

void OptimizeMain::AddEliminate(SceneObject& gameObject, bool isChildren) {
    // Ends the call for the children as well, even with `isChildren` set.
    if (gameObject.GetComponent<Terrain>()) return;
    AddEliminateTo(gameObject);
    if (!isChildren) return;
    for (const Renderer* renderer : gameObject.GetComponentsInChildren<Renderer>())
        AddEliminateTo(renderer->GetObject());
}

// A map without an "Area" child is left alone entirely, so its "Scenes" are not visited either.
void OptimizeMain::AddRenderCtrl(SceneObject* mapObj) {
    const Transform* areas = mapObj ? mapObj->GetTransform().Find("Area") : nullptr;
    if (!areas) return;
    // The child lists are copied because a new `RenderCtrl` can create objects in the hierarchy
    // being walked.
    for (const Ref<Transform>& area : areas->CopyChildren())
        if (area->GetName().starts_with(areaPrefix))
            for (const Ref<Transform>& piece : area->CopyChildren()) piece->GetObject().GetOrAddComponent<RenderCtrl>();
    if (const Transform* scenes = mapObj->GetTransform().Find("Scenes")) StillProps(scenes->GetObject());
}

void OptimizeMain::ExpandMesh(Transform* transform, float expandNum) {
    if (AppConst::bNewVersion || !transform) return;
    for (MeshRenderer* renderer : transform->GetObject().GetComponentsInChildren<MeshRenderer>())
        ExpandMesh(renderer->GetMesh(), expandNum);
}

void OptimizeMain::ExpandMesh(Mesh* mesh, float expandNum) {
    // `emplace` succeeds only for a mesh not yet in the map, so renderers sharing a mesh enlarge
    // it once, and the first `expandNum` wins. With 3, a size of 4 by 4 by 4 becomes 7 by 7 by 7.
    // After `InitVar` the same mesh would grow again.
    if (!AppConst::bNewVersion && mesh && mesh2ExpandMesh.emplace(mesh, true).second)
        mesh->bounds.size += Vec3::one * expandNum;
}

// Calling it again for the same object replaces the function and adds nothing.
void OptimizeMain::CreateEventMouse(SceneObject& gameObject, Script::Function fun) {
    constexpr float margin = 3;
    gameObject.GetOrAddComponent<EventMouseMono>().SetFun(std::move(fun));
    if (gameObject.GetComponent<Collider>()) return;
    auto& box = gameObject.AddComponent<BoxCollider>();
    const Vec3 shrunk = box.GetSize() - Vec3::one * margin;
    // Shrinks on all axes or none, so no side becomes zero or negative: 5 by 5 by 5 becomes 2 by 2
    // by 2, but 5 by 2 by 5 is kept because its y would be -1.
    if (!AppConst::bNewVersion && shrunk.x > 0 && shrunk.y > 0 && shrunk.z > 0) box.SetSize(shrunk);
}

void OptimizeMain::CreateEventMouseEx(SceneObject& gameObject, Script::Function fun) {
    gameObject.GetOrAddComponent<EventMouseMono>().SetFun(std::move(fun));
    gameObject.GetOrAddComponent<BoxCollider>();
}

// The box goes whether or not a create call added it; a collider of another kind stays.
void OptimizeMain::RemoveEventMouse(SceneObject& gameObject) {
    Destroy(gameObject.GetComponent<EventMouseMono>());
    Destroy(gameObject.GetComponent<BoxCollider>());
}

// On an object without a `Camera`, `useCamera` becomes null, and `EventMouseMono` then reports
// that nothing is under the pointer.
void OptimizeMain::SetUseCameraTrans(Transform& transform) {
    useCameraTrans = transform;
    useCamera = transform.GetObject().GetComponent<Camera>();
}

bool OptimizeMain::IsInView(Vec3 position) {
    const Vec3 point = useCamera->WorldToViewportPoint(position);
    // Needed beside the viewport test, because a point behind the camera can also project to
    // coordinates between 0 and 1.
    const bool inFront = Dot(useCameraTrans->GetForward(), Normalized(position - useCameraTrans->GetPosition())) > 0;
    return inFront && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void OptimizeMain::HideOutBuilding(SceneObject& gameObject, float) {
    constexpr int reach = 5;
    const Transform* parent = gameObject.GetTransform().GetParent();
    if (!parent || !Text::Contains(parent->GetName(), areaPrefix)) return;

    const std::int64_t own = Text::Parse<int>(Text::Replace(parent->GetName(), areaPrefix, ""));
    // Area 7 covers 2 to 12 without 7 itself; area 3 covers 1 to 8 without 3. The 64-bit type
    // keeps `own + reach` from overflowing for the largest parsed number.
    for (std::int64_t i = std::max<std::int64_t>(own - reach, 1); i <= own + reach; ++i) {
        // Numbers are padded to two digits, so 4 looks for "Area_04". An area that is not found is
        // skipped.
        const SceneObject* area =
            i == own ? nullptr : SceneObject::Find(fmt::format("MapNode/kitchen/Area/Area_{:02}", i));
        if (!area) continue;
        for (const Transform* piece : area->GetTransform().CopyChildren())
            if (piece) piece->GetObject().SetActive(false);
    }
}
