/*
 * Builds and changes triangle lists held as shared vertices plus indices into them. `AddRect` goes
 * through `AddQuad`, while `Append` copies another geometry through a map, shifts its indices past
 * the vertices already here and sends its normals through `NormalMap`. Each step keeps the
 * clockwise winding, since the normals from `ComputeNormals` depend on it.
 */
#include "engine/render/Geometry.h"

#include <algorithm>

namespace Engine {
namespace {

/// Unlike `Normalized`, this serves the very short normals of very small triangles.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    // Normals of opposite triangles can cancel out to zero, and dividing by that length would give
    // NaN.
    return length > 0 ? v / length : Vec3::up;
}

}  // namespace

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    partBreaks.clear();
}

void Geometry::AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Both triangles share the diagonal from a to c. With 4 vertices already present, the indices
    // are 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Geometry::AddRect(Rect area, Rect uv, Color color) {
    const auto corner = [&](Vec2 at) {
        return MeshVertex{ToVec3(area.Min() + area.Size() * at), -Vec3::forward, uv.Min() + uv.Size() * at, color};
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void Geometry::Append(const Geometry& other, const Affine& map, Color tint) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Affine normalMap = NormalMap(map);
    for (const MeshVertex& vertex : other.vertices)
        vertices.push_back({map.MapPoint(vertex.position), Direction(normalMap.MapVector(vertex.normal)), vertex.uv,
                            vertex.color * tint});

    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    // A mirroring map would turn the triangles inside out. Reversing just the appended indices
    // flips each one: 0, 1, 2, 3, 4, 5 becomes 5, 4, 3, 2, 1, 0.
    if (Mirrors(map)) std::reverse(indices.end() - std::ssize(other.indices), indices.end());
}

void Geometry::ComputeNormals() {
    for (MeshVertex& vertex : vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh
        // more in the sum.
        const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
        for (MeshVertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (MeshVertex& vertex : vertices) vertex.normal = Direction(vertex.normal);
}

Bounds Geometry::ComputeBounds() const {
    if (vertices.empty()) return {};
    Vec3 least = vertices.front().position, most = least;
    for (const MeshVertex& vertex : vertices) {
        least = Min(least, vertex.position);
        most = Max(most, vertex.position);
    }
    return Bounds::Between(least, most);
}

std::span<const std::uint32_t> Geometry::Part(std::size_t part) const {
    // With 12 indices and a break at 6, part 0 covers 0 to 5 and part 1 covers 6 to 11. `part`
    // must be below `PartCount()`.
    const std::size_t begin = part == 0 ? 0 : partBreaks[part - 1];
    const std::size_t end = part < partBreaks.size() ? partBreaks[part] : indices.size();
    return std::span(indices).subspan(begin, end - begin);
}

Affine NormalMap(const Affine& map) {
    const float side = Mirrors(map) ? -1 : 1;
    // Cross products of the axes keep normals perpendicular under uneven scaling: stretching x by
    // 2 sends the normal (1, 1, 0) to (1, 2, 0). A mirroring map flips the sign of these products,
    // which `side` undoes.
    return {Cross(map.y, map.z) * side, Cross(map.z, map.x) * side, Cross(map.x, map.y) * side, {}};
}

}  // namespace Engine
