/*
 * Registers the scene optimizing tools and their components with the describer. Most of it exposes
 * the static functions and variables of `OptimizeMain`, and adds small transform helpers under the
 * same class name that have no counterpart in the C++ class. The components follow, of which
 * `RenderCtrl` alone has fields that are `Scripted` as well as `Authored`.
 */
#include "camera/optimize/EventMouseMono.h"
#include "camera/optimize/EventPenetrate.h"
#include "camera/optimize/NavMeshRenderer.h"
#include "camera/optimize/NavmeshController.h"
#include "camera/optimize/OptimizeMain.h"
#include "camera/optimize/RenderCtrl.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"

using namespace Engine;
using Velmor::SceneTool::RenderCtrl;

namespace {

// Makes one plain function for each pair of getter and member, returning a single float in place
// of a whole vector or quaternion. The getter has to be a const method of `Transform` without
// parameters.
template <auto getter, auto part>
float PartOf(const Transform& transform) {
    return (transform.*getter)().*part;
}

}  // namespace

void DescribeOptimizeTypes(Types& types) {
    // Several entries share a name and differ in their parameters: two for `ExpandMesh`, three for
    // `SetEulerAngles` and two for `SetPosition`. `Pick` selects the C++ overload, since the
    // address of an overloaded function is ambiguous by itself. The `GetRotation` parts are
    // quaternion components, not angles: a turn of 90 degrees about y gives about 0.707 from
    // `GetRotationY` and 90 from `GetEulerAnglesY`.
    types.Class<OptimizeMain>("OptimizeMain")
        .Field<&OptimizeMain::ShadowCastingDistance>("ShadowCastingDistance")
        .Field<&OptimizeMain::FPS>("FPS")
        .Field<&OptimizeMain::CpuUsage>("CpuUsage")
        .Field<&OptimizeMain::useCameraTrans>("useCameraTrans")
        .Field<&OptimizeMain::useCamera>("useCamera")
        .Field<&OptimizeMain::mesh2ExpandMesh>("mesh2ExpandMesh")
        .Static<&OptimizeMain::Init>("Init")
        .Static<&OptimizeMain::InitVar>("InitVar")
        .Static<&OptimizeMain::AddEliminate>("AddEliminate")
        .Static<&OptimizeMain::AddRenderCtrl>("AddRenderCtrl")
        .Static<&OptimizeMain::CreateEventMouse>("CreateEventMouse")
        .Static<&OptimizeMain::CreateEventMouseEx>("CreateEventMouseEx")
        .Static<&OptimizeMain::RemoveEventMouse>("RemoveEventMouse")
        .Static<&OptimizeMain::SetUseCameraTrans>("SetUseCameraTrans")
        .Static<&OptimizeMain::IsInView>("IsInView")
        .Static<&OptimizeMain::HideOutBuilding>("HideOutBuilding")
        .Static<Pick<void(Transform*, float)>(&OptimizeMain::ExpandMesh)>("ExpandMesh")
        .Static<Pick<void(Mesh*, float)>(&OptimizeMain::ExpandMesh)>("ExpandMesh")
        .Static<&PartOf<&Transform::GetPosition, &Vec3::x>>("GetPositionX")
        .Static<&PartOf<&Transform::GetPosition, &Vec3::y>>("GetPositionY")
        .Static<&PartOf<&Transform::GetPosition, &Vec3::z>>("GetPositionZ")
        .Static<&PartOf<&Transform::GetRotation, &Quat::x>>("GetRotationX")
        .Static<&PartOf<&Transform::GetRotation, &Quat::y>>("GetRotationY")
        .Static<&PartOf<&Transform::GetRotation, &Quat::z>>("GetRotationZ")
        .Static<&PartOf<&Transform::GetEulerAngles, &Vec3::x>>("GetEulerAnglesX")
        .Static<&PartOf<&Transform::GetEulerAngles, &Vec3::y>>("GetEulerAnglesY")
        .Static<&PartOf<&Transform::GetEulerAngles, &Vec3::z>>("GetEulerAnglesZ")
        .Static<[](Transform& t, float x, float y, float z) { t.SetEulerAngles({x, y, z}); }>("SetEulerAngles")
        .Static<[](Transform& t, Vec3 angles) { t.SetEulerAngles(angles); }>("SetEulerAngles")
        .Static<[](Transform& t, const Transform& other) { t.SetEulerAngles(other.GetEulerAngles()); }>(
            "SetEulerAngles")
        .Static<[](Transform& t, Vec3 position) { t.SetPosition(position); }>("SetPosition")
        .Static<[](Transform& t, const Transform& other) { t.SetPosition(other.GetPosition()); }>("SetPosition");
    // The working flags are described along with the settings, so stored values steer the set-up:
    // with `bHadInit` already true, no copies are made. Writing `bSsmr` alone switches nothing
    // after creation; the show methods do that. `extendSize` counts only until `bHadExpand` is
    // set.
    types.Component<RenderCtrl>("Velmor.SceneTool.RenderCtrl")
        .Field<&RenderCtrl::renderers>("renderers", Authored | Scripted)
        .Field<&RenderCtrl::smrs>("smrs", Authored | Scripted)
        .Field<&RenderCtrl::bHadInit>("bHadInit", Authored | Scripted)
        .Field<&RenderCtrl::bSsmr>("bSsmr", Authored | Scripted)
        .Field<&RenderCtrl::bHadExpand>("bHadExpand", Authored | Scripted)
        .Field<&RenderCtrl::extendSize>("extendSize", Authored | Scripted)
        .Method<&RenderCtrl::ExpandMesh>("ExpandMesh")
        .Method<&RenderCtrl::ShowMesh>("ShowMesh")
        .Method<&RenderCtrl::ShowSkinnedMesh>("ShowSkinnedMesh");
    // `target` is the one setting, and may be left empty.
    types.Component<EventPenetrate>("EventPenetrate").Unlisted().Field<&EventPenetrate::target>("target", Authored);
    // Has no fields to describe, because its function is handed over at run time by
    // `CreateEventMouse` or `CreateEventMouseEx`.
    types.Component<EventMouseMono>("EventMouseMono").Unlisted();
    // `lastLevel` is described though nothing in the class acts on it; its reader `SomeFunction`
    // is not.
    types.Component<NavMeshRenderer>("NavMeshRenderer")
        .Unlisted()
        .Field<&NavMeshRenderer::lastLevel>("lastLevel", Authored);
    // Registered by name alone, as the class has no members of its own.
    types.Component<NavmeshController>("NavmeshController").Unlisted();
}
