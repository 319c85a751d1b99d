/*
 * Turns a list of triangle parts into one Detour tile through Recast. BakeNavMesh checks the
 * settings, sorts the parts and sizes the grid; a Baker then takes them one by one into a shared
 * voxel field, and Finish carves that field into regions, outlines and polygons. The order counts:
 * Finish rewrites area codes in the voxels, so all parts must be in before it runs, and it runs
 * once. Failures leave as exceptions, and the Owned pointers free the library's objects on the way
 * out.
 */
#include "engine/navigation/NavBaker.h"

#include <algorithm>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/base/Error.h"
#include "engine/navigation/Navigation.h"

namespace Engine {
namespace {

constexpr float cellHeight = 0.02f;
/// Heights are rounded up to whole cells; lifting the grid by this much keeps a floor at a round height on its cell.
constexpr float gridLift = 0.002f;
constexpr float finestCell = 0.02f;
// With cells of 0.1 the geometry must stay under 409.6 across.
constexpr int mostCellsAcross = 4096;
constexpr int smallestRegion = 8;  // In cells.
constexpr int mergedRegion = 400;
constexpr float edgeError = 1.3f;
// In world units, unlike edgeError. Finish divides it by the cell size, so cells of 0.1 give 120.
constexpr float longestEdge = 12;
constexpr float detailSpacing = 6;
constexpr float detailError = 2 * cellHeight;

/// Where two surfaces coincide, the library keeps the higher code. 0 is its own "no area".
constexpr unsigned char forbidden = RC_WALKABLE_AREA;
// Codes are one above their areas, so that area 0 becomes 1 and not the library's null area. The
// 16 areas reach code 16 at most, well below `forbidden`. Store takes the one off again.
unsigned char CodeOf(int area) {
    return area == Navigation::notWalkable ? forbidden : static_cast<unsigned char>(area + 1);
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, std::string_view step) {
    if (!succeeded) throw Error("{} failed", step);
}

// Skips empty columns. The visitor gets the lowest span and climbs through `next` by itself.
template <class Visit>
void ForEachColumn(const rcHeightfield& field, Visit visit) {
    for (int z = 0; z < field.height; ++z)
        for (int x = 0; x < field.width; ++x)
            if (rcSpan* lowest = field.spans[x + z * field.width]) visit(x, z, *lowest);
}

/// From triangles to voxels, regions, outlines and polygons.
class Baker {
public:
    // The default agent height of 1.6 makes 80 cells and the step of 0.3 makes 15. Height rounds
    // up and climb rounds down, so that rounding never lets an agent through a gap too low or up a
    // step too high.
    Baker(const NavSettings& settings, const Bounds& bounds)
        : settings(settings),
          cell(settings.cellSize),
          height(std::max(3, CeilToInt(settings.agentHeight / cellHeight))),
          climb(FloorToInt(settings.stepHeight / cellHeight)),
          low(bounds.Min()),
          high(bounds.Max() + Vec3::up * settings.agentHeight) {
        // The grid starts a cell below the geometry. For a floor at 0, low.y is -0.018: the floor
        // lies 0.9 cells up, rounds to 1 and so ends at 0.002. Store takes that 0.002 off.
        low.y = (std::floor(low.y / cellHeight) - 1) * cellHeight + gridLift;
        // Written as negated comparisons so that NaN is refused too. It must come before NewField,
        // which turns these sizes into cell counts.
        if (!(std::max(bounds.size.x, bounds.size.z) < mostCellsAcross * cell) ||
            !(high.y - low.y < RC_SPAN_MAX_HEIGHT * cellHeight))
            throw Error("the geometry is too large for cells of {}", cell);
        voxels = NewField(low, high);
    }

    // A part that is not convex goes in as bare surface, so the space inside a hollow building
    // stays open. A convex one is drawn into a field of its own first, then copied as solid
    // columns.
    void Add(const NavPart& part) {
        if (!part.isConvex) return Rasterize(part, *voxels);

        // Filled from its bottom to its top, or the floor inside it would count as a room.
        const int firstX = std::max(0, FloorToInt((part.bounds.Min().x - low.x) / cell));
        const int firstZ = std::max(0, FloorToInt((part.bounds.Min().z - low.z) / cell));
        // The shell starts a whole number of cells from `low` and shares its height, so its spans
        // can be copied without converting them.
        const Vec3 corner = low + Vec3{static_cast<float>(firstX), 0, static_cast<float>(firstZ)} * cell;
        const auto shell = NewField(corner, {part.bounds.Max().x, high.y, part.bounds.Max().z});
        Rasterize(part, *shell);
        ForEachColumn(*shell, [&](int x, int z, const rcSpan& lowest) {
            // A box whose bottom fills cells 5 to 6 and whose top fills 20 to 21 becomes one span
            // from 5 to 21, with the area of its top.
            const rcSpan* top = &lowest;
            while (top->next) top = top->next;
            // NewField adds a column at the far sides, so a shell at the edge can reach past the
            // main field.
            if (firstX + x < voxels->width && firstZ + z < voxels->height)
                rcAddSpan(&context, *voxels, firstX + x, firstZ + z, lowest.smin, top->smax, top->area, 1);
        });
    }

    void Finish(dtNavMesh& target) {
        const auto open = FindOpenSpace();
        const Owned<rcContourSet> outlines(rcAllocContourSet(), &rcFreeContourSet);
        const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), &rcFreePolyMesh);
        const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), &rcFreePolyMeshDetail);
        Check(rcBuildContours(&context, *open, edgeError, ToInt(longestEdge / cell), *outlines), "tracing");
        // An empty set of outlines is no failure to the library, so it is caught here.
        if (outlines->nconts == 0) throw Error("nothing is walkable");
        Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
                  rcBuildPolyMeshDetail(&context, *polygons, *open, detailSpacing * cell, detailError, *detail),
              "making polygons");
        Store(*polygons, *detail, target);
    }

private:
    // The extra column takes in what lies right on the far side: 2 units in cells of 0.5 give 5
    // columns, and `to` moves out to 2.5 to match them.
    Owned<rcHeightfield> NewField(Vec3 from, Vec3 to) {
        Owned<rcHeightfield> field(rcAllocHeightfield(), &rcFreeHeightField);
        const int width = CeilToInt((to.x - from.x) / cell) + 1, depth = CeilToInt((to.z - from.z) / cell) + 1;
        to = {from.x + static_cast<float>(width) * cell, to.y, from.z + static_cast<float>(depth) * cell};
        Check(rcCreateHeightfield(&context, *field, width, depth, &from.x, &to.x, cell, cellHeight), "making voxels");
        return field;
    }

    void Rasterize(const NavPart& part, rcHeightfield& field) {
        const float flattest = std::cos(settings.steepestSlope * degreesToRadians);
        for (std::size_t i = 0; i + 2 < part.corners.size(); i += 3) {
            const Vec3 &a = part.corners[i], &b = part.corners[i + 1], &c = part.corners[i + 2];
            const Vec3 normal = Cross(b - a, c - a);
            // Compares the slope without normalizing: at 45 degrees the upright part must exceed
            // 0.707 of the length. The absolute value makes the winding irrelevant, and a triangle
            // without area fails, as 0 is not above 0.
            const bool isFloor = std::abs(normal.y) > flattest * Length(normal);
            rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, isFloor ? CodeOf(part.area) : RC_NULL_AREA, field);
        }
    }

    Owned<rcCompactHeightfield> FindOpenSpace() {
        // Forbidden ground had to keep its high code while parts were still being added, to win
        // where surfaces coincide. Now it becomes unwalkable, yet its spans stay and still block
        // what is below them.
        ForEachColumn(*voxels, [](int, int, rcSpan& lowest) {
            for (rcSpan* span = &lowest; span; span = span->next)
                if (span->area == forbidden) span->area = RC_NULL_AREA;
        });
        rcFilterLedgeSpans(&context, height, climb, *voxels);
        rcFilterWalkableLowHeightSpans(&context, height, *voxels);

        Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
        // Each step reads what the one before left in `open`, and regions need the distance field.
        // The radius rounds up: 0.25 in cells of 0.1 erodes 3 cells.
        Check(rcBuildCompactHeightfield(&context, height, climb, *voxels, *open) &&
                  rcErodeWalkableArea(&context, CeilToInt(settings.agentRadius / cell), *open) &&
                  rcBuildDistanceField(&context, *open) &&
                  rcBuildRegions(&context, *open, 0, smallestRegion, mergedRegion),
              "finding regions");
        return open;
    }

    void Store(rcPolyMesh& polygons, rcPolyMeshDetail& detail, dtNavMesh& target) const {
        // Turns codes back into areas and gives each polygon its area's bit: code 3 becomes area 2
        // with flag 4. NavMesh::Nearest filters by these bits. Area 15 takes the last bit of the
        // 16.
        for (int i = 0; i < polygons.npolys; ++i)
            polygons.flags[i] = static_cast<unsigned short>(1 << --polygons.areas[i]);
        // The library puts the detail one cell above the polygons.
        for (int i = 0; i < detail.nverts; ++i) detail.verts[i * 3 + 1] -= cellHeight + gridLift;

        dtNavMeshCreateParams tile{};
        tile.verts = polygons.verts;
        tile.vertCount = polygons.nverts;
        tile.polys = polygons.polys;
        tile.polyFlags = polygons.flags;
        tile.polyAreas = polygons.areas;
        tile.polyCount = polygons.npolys;
        tile.nvp = polygons.nvp;
        tile.detailMeshes = detail.meshes;
        tile.detailVerts = detail.verts;
        tile.detailVertsCount = detail.nverts;
        tile.detailTris = detail.tris;
        tile.detailTriCount = detail.ntris;
        rcVcopy(tile.bmin, polygons.bmin);
        rcVcopy(tile.bmax, polygons.bmax);
        tile.bmin[1] -= gridLift;
        // These three are in world units, not in cells like `height` and `climb`.
        tile.walkableHeight = settings.agentHeight;
        tile.walkableRadius = settings.agentRadius;
        tile.walkableClimb = settings.stepHeight;
        tile.cs = cell;
        tile.ch = cellHeight;
        tile.buildBvTree = true;

        unsigned char* bytes = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&tile, &bytes, &size), "making the tile");
        // With this flag the mesh owns the bytes once it has accepted them. After a failure they
        // still belong here, and must be freed before Check throws.
        const bool stored = dtStatusSucceed(target.init(bytes, size, DT_TILE_FREE_DATA));
        if (!stored) dtFree(bytes);
        Check(stored, "storing the tile");
    }

    // Only a reference, so the settings must outlive the baker.
    const NavSettings& settings;
    const float cell;
    const int height, climb;  ///< In cells.
    Vec3 low, high;
    rcContext context{false};
    Owned<rcHeightfield> voxels{nullptr, &rcFreeHeightField};
};

}  // namespace

void BakeNavMesh(std::vector<NavPart> parts, const NavSettings& settings, dtNavMesh& target) {
    // Also turns away NaN, and keeps the later divisions by the cell size away from zero.
    if (!(settings.cellSize >= finestCell && settings.agentRadius >= 0 && settings.agentHeight > 0 &&
          settings.stepHeight >= 0 && settings.stepHeight < settings.agentHeight))
        throw Error("the settings are out of range");
    if (parts.empty()) throw Error("nothing is walkable");

    // The library gives a span the area of whatever is added beneath it later, so the lowest go first.
    std::ranges::sort(parts, {}, [](const NavPart& part) { return part.bounds.Max().y; });
    Bounds bounds = parts.front().bounds;
    for (const NavPart& part : parts) bounds.Encapsulate(part.bounds);
    // One spare cell on each side, in x and z only; the Baker makes its own room in height.
    bounds.size += Vec3{2, 0, 2} * settings.cellSize;

    Baker baker(settings, bounds);
    for (const NavPart& part : parts) baker.Add(part);
    baker.Finish(target);
}

}  // namespace Engine
