#include "engine/navigation/NavMesh.h"

#include <utility>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/base/Error.h"
#include "engine/navigation/NavBaker.h"

namespace Engine {
namespace {

constexpr int searchNodes = 64;  // Paths are the crowd's business; this query only finds polygons.
constexpr float farthest = 1e5f;

/// Keeps the truly nearest point. The library's own search favours the polygon straight above or below.
struct NearestSearch final : dtPolyQuery {
    NearestSearch(const dtNavMeshQuery& query, Vec3 point, float radius) : query(query), point(point), radius(radius) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (int i = 0; i < count; ++i) {
            Vec3 closest;
            query.closestPointOnPoly(polygons[i], &point.x, &closest.x, nullptr);
            if (const float distance = Distance(point, closest); distance <= radius) {
                radius = distance;
                nearest = {closest, polygons[i]};
            }
        }
    }

    const dtNavMeshQuery& query;
    Vec3 point;
    float radius;
    std::optional<NavMesh::Point> nearest;
};

}  // namespace

NavMesh::NavMesh(std::vector<NavPart> parts, const NavSettings& settings)
    : mesh(dtAllocNavMesh(), &dtFreeNavMesh), query(dtAllocNavMeshQuery(), &dtFreeNavMeshQuery) {
    BakeNavMesh(std::move(parts), settings, *mesh);
    if (dtStatusFailed(query->init(mesh.get(), searchNodes))) throw Error("the mesh cannot be searched");
}

std::optional<NavMesh::Point> NavMesh::Nearest(Vec3 point, float radius, int areaMask) const {
    if (!(Length(point) < farthest && radius >= 0)) return std::nullopt;
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));

    // The library visits every tile position in the box, so the box must not reach far beyond the one tile.
    const dtMeshHeader& tile = *std::as_const(*mesh).getTile(0)->header;
    const Vec3 reach = Vec3::one * std::min(radius, farthest);
    const Vec3 low = Max(point - reach, Vec3{tile.bmin[0], tile.bmin[1], tile.bmin[2]} - Vec3::one);
    const Vec3 high = Min(point + reach, Vec3{tile.bmax[0], tile.bmax[1], tile.bmax[2]} + Vec3::one);
    if (Min(low, high) != low) return std::nullopt;

    const Vec3 center = (low + high) / 2, extents = (high - low) / 2;
    NearestSearch search(*query, point, radius);
    query->queryPolygons(&center.x, &extents.x, &filter, &search);
    return search.nearest;
}

}  // namespace Engine
