#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace Engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

/// Triangles. Seen from the front, a triangle's corners run clockwise.
struct Geometry {
    void Clear();

    /// The corners in clockwise order.
    void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);

    /// A rectangle of the plane z = 0 that faces -z.
    void AddRect(Rect area, Rect uv, Color color = Color::white);

    void Append(const Geometry& other, const Affine& map, Color tint = Color::white);

    /// Each vertex gets the mean of the triangles that share it.
    void ComputeNormals();
    Bounds ComputeBounds() const;

    /// Each part is drawn with a material of its own. There is always at least one.
    std::size_t PartCount() const { return partBreaks.size() + 1; }
    std::span<const std::uint32_t> Part(std::size_t part) const;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;   ///< Three for each triangle.
    std::vector<std::size_t> partBreaks;  ///< Where in `indices` the second and later parts begin.
};

/// The map that keeps normals upright on surfaces moved by `map`. Its results need normalising.
Affine NormalMap(const Affine& map);

/// Whether the map turns clockwise into anticlockwise.
inline bool Mirrors(const Affine& map) { return Dot(Cross(map.x, map.y), map.z) < 0; }

}  // namespace Engine
