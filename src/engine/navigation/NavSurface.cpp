/*
 * Builds a mesh when GetCrowd first needs it and lays a crowd over it. Disabling drops the crowd
 * but keeps the mesh for the next time.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

void NavSurface::Build() {
    crowd.reset();
    mesh.reset();
    // Set before the attempt, so that a failed build is not repeated at every GetCrowd.
    builtAt = GetTransform().GetPoseVersion();
    ++NavWorld::Get().revision;
    try {
        mesh = std::make_shared<NavMesh>(CollectNavGeometry(GetObject(), layerMask), settings);
    } catch (const std::exception& error) {
        Log::Error("no navigation mesh for {}: {}", GetName(), error.what());
    }
}

Crowd* NavSurface::GetCrowd() {
    if (!builtAt) Build();
    if (mesh && !crowd) crowd = std::make_unique<Crowd>(mesh);
    return crowd.get();
}

void NavSurface::OnEnable() {
    // If the transform has changed since the build, the mesh no longer fits and GetCrowd builds
    // another.
    if (builtAt != GetTransform().GetPoseVersion()) builtAt.reset();
    NavWorld::Get().Add(*this);
}

void NavSurface::OnDisable() {
    NavWorld::Get().Remove(*this);
    crowd.reset();
}

}  // namespace Engine
