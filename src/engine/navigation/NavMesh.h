#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/NavGeometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// Who walks on a mesh, and how finely it is cut.
struct NavSettings {
    float agentRadius = 0.25f;  ///< The mesh keeps this far from walls and drops.
    float agentHeight = 1.6f;
    float stepHeight = 0.3f;
    float steepestSlope = 45;  ///< In degrees.
    float cellSize = 0.1f;
};

/// The polygons that agents can walk on.
class NavMesh {
public:
    struct Point {
        Vec3 position;
        unsigned polygon;
    };

    /// Raises when nothing is walkable, or the geometry is too large for the settings.
    NavMesh(std::vector<NavPart> parts, const NavSettings& settings);

    std::optional<Point> Nearest(Vec3 point, float radius, int areaMask) const;

    dtNavMesh& Native() const { return *mesh; }

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}  // namespace Engine
