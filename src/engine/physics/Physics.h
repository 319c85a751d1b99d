#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The collider's.
    SceneObject& GetObject() const { return collider->GetObject(); }
    Transform& GetTransform() const { return collider->GetTransform(); }
};

/// Questions to the scene's colliders. A ray hits triggers too, ignores a collider that it starts inside, and sees
/// every change made before it, in this frame too.
namespace Physics {

inline constexpr float anyDistance = std::numeric_limits<float>::infinity();
inline constexpr int defaultLayers = ~Layers::MaskOf(Layers::ignoreRaycast);

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = anyDistance, int layerMask = defaultLayers);

/// One hit for each collider, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = anyDistance, int layerMask = defaultLayers);

/// For a user interface: where `covers` answers true for a screen position, the pointer reaches no collider.
void AddPointerCover(std::function<bool(Vec2)> covers);

}  // namespace Physics
}  // namespace Engine
