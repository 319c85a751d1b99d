/*
 * Looks for an object of given layers ahead of a transform with a narrow fan of rays.
 */
#include "simulation/ai/FrontRays.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr float rayHeight = 0.5f;
constexpr float rayAngles[] = {0, 30, -30};

}  // namespace

SceneObject* FindInFront(const Transform& from, float distance, int layerMask) {
    const Vec3 origin = from.GetPosition() + Vec3::up * rayHeight;
    for (const float angle : rayAngles) {
        // Turns about the transform's own up axis, so the fan tilts with the character, while the
        // origin is raised along the world's up.
        const auto hit = Physics::Raycast({origin, Quat::AngleAxis(angle, from.GetUp()) * from.GetForward()}, distance);
        if (hit && (Layers::MaskOf(hit->GetObject().GetLayer()) & layerMask)) return &hit->GetObject();
    }
    return nullptr;
}
