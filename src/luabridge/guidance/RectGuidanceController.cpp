/*
 * Fits a rectangular hole to a target, and moves the touch opening with it in the same call.
 */
#include "luabridge/guidance/RectGuidanceController.h"

#include "camera/optimize/EventPenetrate.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void RectGuidanceController::SetTarget(RectTransform* rectangle) {
    // Added on the first call and reused by the later ones.
    if (!eventpentrate) eventpentrate = GetObject().AddComponent<EventPenetrate>();
    eventpentrate->target = target = rectangle;
    const Corners corners = CenterOnTarget().corners;
    _material->SetFloat("_SliderX", Distance(corners[0], corners[3]) / 2);
    _material->SetFloat("_SliderY", Distance(corners[0], corners[1]) / 2);
}
