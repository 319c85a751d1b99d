/*
 * Collects the renderers below its object once, then switches them all together. `OnFrame` hides
 * them and `UnHide` brings them back, and both restart the delay that `IsOverdue` measures.
 */
#include "camera/culling/IOClod.h"

#include "camera/culling/IOCcam.h"
#include "core/config/AppConst.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void IOClod::Init() {
    FindCamera();
    layer = GetObject().GetLayer();
    SetEnabled(AppConst::iocCamSwitch);
}

void IOClod::OnStart() {
    for (Renderer* renderer : GetObject().GetComponentsInChildren<Renderer>()) {
        const SceneObject& owner = renderer->GetObject();
        if (!owner.GetComponent<Light>() && !owner.GetComponent<TextMesh>()) renderers.emplace_back(renderer);
    }
    if (!iocCam->IsEnabled()) SetEnabled(false);
    // Puts back the layer read in `Init`, whatever was set in between.
    GetObject().SetLayer(layer);
    FitCollider();
}

void IOClod::FitCollider() const {
    BoxCollider* box = GetObject().GetComponent<BoxCollider>();
    if (!box || renderers.empty()) return;
    const Vec3 half = renderers.front()->GetBounds().Extents(), scale = GetTransform().GetLocalScale();
    const Vec3 size{half.x / scale.x, half.y / scale.y, half.z / scale.z};
    // A scale of 0 on an axis makes the quotient infinite or NaN, and the collider then keeps its
    // size.
    if (IsFinite(size)) box->SetSize(size);
}

bool IOClod::IsOffScreen() const {
    const Camera* camera = Camera::Main();
    // Without a main camera the point is 0, which counts as on screen, so nothing hides.
    const Vec3 point = camera ? camera->WorldToViewportPoint(GetTransform().GetPosition()) : Vec3{};
    return point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1;
}

void IOClod::OnFrame() {
    const Renderer* first = renderers.empty() ? nullptr : renderers.front().Get();
    if (!IsOverdue() || !first || !iocCam->preCullCheck || !first->IsVisible() || !IsOffScreen()) return;
    if (GetName() != "Prefab_Floor_01") SetHidden(true);
    // The floor stays shown but also restarts its delay, so it is not tested again at the next
    // check.
    CountAsHit();
}

void IOClod::UnHide(const RaycastHit&) {
    CountAsHit();
    if (hidden) SetHidden(false);
}

void IOClod::SetHidden(bool hide) {
    hidden = hide;
    for (Renderer* renderer : renderers)
        if (renderer) renderer->SetEnabled(!hide);
}
