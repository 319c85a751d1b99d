/*
 * Answers ray queries on top of PhysicsWorld::Cast, which visits hits in no set order. Both
 * queries order them with IsNearer, so the first of RaycastAll is the one that Raycast returns.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointerHooks.h"

namespace Engine {
namespace {

/// Of two at one distance the older comes first, whatever the order in which they were found.
bool IsNearer(const RaycastHit& a, const RaycastHit& b) {
    // Pairs compare the distance first and the id only on a tie: at distance 2, id 4 comes before
    // id 9.
    return std::pair(a.distance, a.collider.GetInstanceId()) < std::pair(b.distance, b.collider.GetInstanceId());
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RaycastHit> nearest;
    PhysicsWorld::Get().Cast(ray, maxDistance, layerMask, [&](const RaycastHit& hit) {
        // Keeps the best so far, which needs no list and no sorting.
        if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    PhysicsWorld::Get().Cast(ray, maxDistance, layerMask, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, IsNearer);
    return hits;
}

void Physics::AddPointerCover(std::function<bool(Vec2)> covers) { PointerHooks::AddCover(std::move(covers)); }

}  // namespace Engine
