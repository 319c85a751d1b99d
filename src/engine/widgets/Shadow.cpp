/*
 * Puts shifted, tinted copies of a graphic's triangles beneath the triangles themselves: one copy,
 * or four along the diagonals when allRound is set. The setters ask for a rebuild only when a
 * value really changes.
 */
#include "engine/widgets/Shadow.h"

namespace Engine {

void Shadow::SetColor(Color value) {
    if (std::exchange(color, value) != value) SetVerticesDirty();
}

void Shadow::SetDistance(Vec2 value) {
    if (std::exchange(distance, value) != value) SetVerticesDirty();
}

void Shadow::SetAllRound(bool value) {
    if (std::exchange(allRound, value) != value) SetVerticesDirty();
}

void Shadow::ModifyMesh(VertexStream& stream) {
    static constexpr Vec2 directions[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    std::vector<WidgetVertex> body, shade;
    stream.CopyTriangles(body);
    stream.Clear();
    for (const Vec2 direction : std::span(directions).first(allRound ? 4 : 1)) {
        shade = body;
        for (WidgetVertex& vertex : shade) {
            vertex.position += ToVec3(distance * direction);
            // Multiplies the alphas, so a faded graphic casts a fainter shadow: 0.5 and 0.5 give
            // about 0.25.
            vertex.color = ToByteColor(color.WithAlpha(color.a * ToColor(vertex.color).a));
        }
        stream.AddTriangles(shade);
    }
    // Added last, so that the graphic is drawn over its shadow.
    stream.AddTriangles(body);
}

}  // namespace Engine
