/*
 * Holds the lists of surfaces and bodies and runs their frame in the navigation phase. Bodies
 * first settle into crowds, then the crowds advance, then the bodies move their transforms by the
 * result.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "engine/navigation/NavBody.h"
#include "engine/navigation/NavSurface.h"

namespace Engine {

NavWorld::NavWorld() {
    Loop::Add(Phase::Navigation, [this] { Update(); });
}

NavWorld& NavWorld::Get() { return Lasting<NavWorld>(); }

void NavWorld::Add(NavSurface& surface) {
    surfaces.push_back(&surface);
    ++revision;
}

void NavWorld::Remove(NavSurface& surface) {
    std::erase(surfaces, &surface);
    ++revision;
}

void NavWorld::Enlist(NavBody& body) {
    // The flag keeps a body from being listed twice. Update clears it on dropping an inactive
    // body, so that enabling can list it again.
    if (!std::exchange(body.listed, true)) bodies.emplace_back(body);
}

std::optional<NavWorld::Place> NavWorld::Locate(Vec3 point, float radius, int areaMask) {
    std::optional<Place> nearest;
    for (NavSurface* surface : surfaces) {
        Crowd* crowd = surface->GetCrowd();
        const auto found = crowd ? crowd->GetMesh().Nearest(point, radius, areaMask) : std::nullopt;
        if (!found) continue;
        nearest = {crowd, found->position};
        // The search narrows with each find: after a point 0.5 away, a later mesh must offer one
        // at most that far.
        radius = Distance(point, found->position);
    }
    return nearest;
}

void NavWorld::Update() {
    std::erase_if(bodies, [](NavBody* body) { return !body || !(body->listed = body->IsActive()); });
    const float deltaTime = Clock::DeltaTime();
    // No mesh is built from here while time stands still or no body is listed.
    if (!(deltaTime > 0) || bodies.empty()) return;

    for (NavBody* body : bodies) body->FollowTransform();
    for (NavSurface* surface : surfaces)
        if (Crowd* crowd = surface->GetCrowd()) crowd->Update(deltaTime);
    for (NavBody* body : bodies) body->MoveTransform(deltaTime);
}

}  // namespace Engine
