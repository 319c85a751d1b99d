/*
 * Spreads rays over the view along two Halton sequences and passes each hit to the nearest
 * `IOCcomp` on or above the struck object. `OnCreate` must have found the camera before
 * `UpdateInfo` runs, which sets the pattern's length, equips the tagged objects and builds the
 * camera that turns pattern points into rays. `haltonIndex` outlives a pass, so the next pass goes
 * on where the last one stopped.
 */
#include "camera/culling/IOCcam.h"

#include "camera/culling/IOClod.h"
#include "camera/culling/IOCterrain.h"
#include "engine/base/Device.h"
#include "engine/base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {

constexpr int framesBetweenPasses = 3;
constexpr std::size_t sphereCapacity = 2048;

/// From -0.25 to 1.25, so that what is about to come into view is shown in time.
float SampleAt(int index, int base) { return (IOCcam::HaltonSequence(index, base) - 0.5f) * 1.5f + 0.5f; }

}  // namespace

float IOCcam::HaltonSequence(int index, int base) {
    if (base < 2) throw Error("a Halton sequence has no base {}", base);
    float result = 0;
    // Mirrors the index's digits behind the point. Index 6 in base 2 is 110, so it adds 0, 0.25
    // and 0.125 and gives 0.375; index 0 gives 0.
    for (float f = 1; index > 0; index /= base) {
        f /= static_cast<float>(base);
        result += f * static_cast<float>(index % base);
    }
    return result;
}

void IOCcam::OnCreate() {
    cam = GetObject().RequireComponent<Camera>();
    // The default must be in place before the far plane is set, as `MakeRayCaster` later copies
    // that plane.
    if (viewDistance == 0) viewDistance = 100;
    cam->farClipPlane = viewDistance;
    if (!GetObject().GetComponent<SphereCollider>()) {
        auto& sphere = GetObject().AddComponent<SphereCollider>();
        sphere.SetRadius(1);
        sphere.SetTrigger(true);
    }
    cGroup = Create<CullingGroup>();
    cGroup->targetCamera = cam;
    cGroup->SetSpheres(std::vector<BoundingSphere>(sphereCapacity));
    cGroup->sphereCount = 0;
}

void IOCcam::ClearCGroup() { Destroy(std::exchange(cGroup, nullptr)); }

void IOCcam::UpdateInfo() {
    const Device& device = Device::Current();
    // One point for every four pixels: 1920 by 1080 gives 518400.
    pixels = FloorToInt(0.25 * device.screenWidth * device.screenHeight);
    for (const Transform* transform : Scene::FindComponents<Transform>())
        if (Text::Contains(tags, transform->GetObject().GetTag())) Equip(transform->GetObject());
    MakeRayCaster();
}

void IOCcam::Equip(SceneObject& object) const {
    if (object.GetComponent<Terrain>()) {
        object.AddComponent<IOCterrain>();
    } else if (!object.GetComponent<IOClod>() && object.GetComponent<MeshRenderer>() &&
               object.GetName() != "Prefab_Arch_01 (1)") {
        object.AddComponent<IOClod>();
        object.GetOrAddComponent<BoxCollider>();
    }
}

void IOCcam::MakeRayCaster() {
    const Camera& view = *cam;
    rayCaster = SceneObject::Create("RayCaster", &GetTransform()).AddComponent<Camera>();
    // It only computes rays and never draws.
    rayCaster->SetEnabled(false);
    rayCaster->clearMode = ClearMode::Nothing;
    rayCaster->cullingMask = 0;
    rayCaster->SetAspect(view.GetAspect());
    rayCaster->nearClipPlane = view.nearClipPlane;
    rayCaster->farClipPlane = view.farClipPlane;
    rayCaster->fieldOfView = raysFov;
}

void IOCcam::OnFrame() {
    if (++upateFrame < framesBetweenPasses) return;
    upateFrame = 0;
    if (!rayCaster) return;

    // More rays than the pattern has would only repeat it.
    for (int i = 0; i <= samples && i < pixels; ++i) {
        if (haltonIndex >= pixels) haltonIndex = 0;
        // Bases 2 and 3 share no factor, which keeps the two coordinates from falling into step.
        const Ray ray = rayCaster->ViewportPointToRay({SampleAt(haltonIndex, 2), SampleAt(haltonIndex, 3)});
        ++haltonIndex;
        if (const auto hit = Physics::Raycast(ray, viewDistance, layerMsk)) UnHideFrom(*hit);
    }
}

void IOCcam::UnHideFrom(const RaycastHit& hit) {
    if (IOCcomp* iocComp = hit.GetObject().GetComponentInParent<IOCcomp>()) iocComp->UnHide(hit);
}
