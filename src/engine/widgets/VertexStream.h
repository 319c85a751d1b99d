#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace Engine {

struct WidgetVertex {
    Vec3 position;
    ByteColor color;
    Vec2 uv0, uv1, uv2;
};

/// The triangles of one graphic, in the space of its rectangle.
class VertexStream {
public:
    std::span<WidgetVertex> Vertices() { return vertices; }
    std::span<const WidgetVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    int GetVertexCount() const { return static_cast<int>(vertices.size()); }

    void Clear();
    void AddVertex(const WidgetVertex& vertex) { vertices.push_back(vertex); }

    /// Of vertices that are already there; raises for any other.
    void AddTriangle(int a, int b, int c);

    /// Bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<WidgetVertex, 4>& corners);
    void AddQuad(Rect box, Rect uv, ByteColor color);

    /// The stream as a list of three vertices for each triangle.
    void CopyTriangles(std::vector<WidgetVertex>& list) const;
    void AddTriangles(std::span<const WidgetVertex> list);

private:
    std::vector<WidgetVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
