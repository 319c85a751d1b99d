/*
 * Builds a mesh of vertices and triangle indices, and converts it to and from a plain list of
 * three vertices a triangle. The list shares no vertices, so a quad's 4 become 6.
 */
#include "engine/widgets/VertexStream.h"

#include "engine/base/Error.h"

namespace Engine {

void VertexStream::Clear() {
    vertices.clear();
    indices.clear();
}

void VertexStream::AddTriangle(int a, int b, int c) {
    // All three are checked before any is stored, so a bad index leaves no partial triangle.
    for (const int index : {a, b, c}) At(vertices, index);
    for (const int index : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(index));
}

void VertexStream::AddQuad(const std::array<WidgetVertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // After 4 earlier vertices this adds 4, 5, 6 and 6, 7, 4.
    for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + corner);
}

void VertexStream::AddQuad(Rect box, Rect uv, ByteColor color) {
    const auto at = [&](Vec2 share) {
        return WidgetVertex{ToVec3(box.Min() + box.Size() * share), color, uv.Min() + uv.Size() * share};
    };
    AddQuad({at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0})});
}

void VertexStream::CopyTriangles(std::vector<WidgetVertex>& list) const {
    list.clear();
    for (const std::uint32_t index : indices) list.push_back(vertices[index]);
}

void VertexStream::AddTriangles(std::span<const WidgetVertex> list) {
    // Vertices beyond the last full triangle are dropped: of 7, 6 are used.
    for (const WidgetVertex& vertex : list.first(list.size() / 3 * 3)) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back(vertex);
    }
}

}  // namespace Engine
