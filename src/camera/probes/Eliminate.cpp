/*
 * On every fifth frame that has a camera and a sufficient graphics tier, this measures the
 * distance to the camera and switches the renderer's shadows by it.
 */
#include "camera/probes/Eliminate.h"

#include "camera/optimize/OptimizeMain.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "luabridge/facades/CSUtilManager.h"

using namespace Engine;

namespace {

constexpr int lowestTier = 3;
constexpr unsigned framesBetweenTests = 5;
constexpr float range = 70;

}  // namespace

void Eliminate::OnFrame() {
    const Camera* camera = RenderSettings::Current().graphicsTier >= lowestTier ? Camera::Main() : nullptr;
    if (!camera || ++distanceIndex % framesBetweenTests != 0) return;

    distance = Distance(camera->GetTransform().GetPosition(), GetTransform().GetPosition());
    isV = distance < range;
    // From 70 units on, the renderer keeps the setting of its last test within range. High quality
    // casts shadows anywhere below that.
    if (!isV) return;
    GetObject().RequireComponent<Renderer>().castsShadows =
        CSUtilManager::IsHighGraphicsQuality() || distance < static_cast<float>(OptimizeMain::ShadowCastingDistance);
}
