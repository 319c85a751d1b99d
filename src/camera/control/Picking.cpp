/*
 * Casts rays against a single named layer, so objects on other layers do not block a hit, however
 * close they are.
 */
#include "camera/control/Picking.h"

#include "engine/render/Camera.h"

using namespace Engine;

std::optional<RaycastHit> Picking::Cast(const Ray& ray, std::string_view layer, float distance) {
    return Physics::Raycast(ray, distance, Layers::MaskOf({layer}));
}

SceneObject* Picking::ObjectAt(const Camera& camera, Vec2 point, std::string_view layer) {
    const auto hit = Cast(camera.ScreenPointToRay(point), layer);
    return hit ? &hit->GetObject() : nullptr;
}
