/*
 * Builds the mesh from nested closed rings of vertices, from the outer edge inwards. BuildVertices
 * chooses each ring's inset and colour, and AddRing lays the rings out with equal vertex counts,
 * so that neighbours can be joined index by index. Round edges look smooth because the colour
 * blends from one ring to the next.
 */
#include "engine/toolkit/RoundedBox.h"

#include <algorithm>
#include <cmath>

namespace Engine::Toolkit {
namespace {

constexpr int roundCornerPoints = 10;

/// The width over which a round edge fades.
constexpr float feather = 1.5f;

/// A closed line of vertices, that far inside the edge.
struct Ring {
    float inset;
    Color color;
};

void AddRing(VertexStream& stream, Rect box, float radius, int cornerPoints, Ring ring) {
    static constexpr Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // While the inset is below the radius, the arcs keep their centres and only the bend shrinks;
    // beyond it the corner is sharp. With radius 10, an inset of 4 bends by 6, and one of 15 by 0.
    const float bend = std::max(radius - ring.inset, 0.0f);
    const Vec2 reach = box.Size() / 2 - Vec2{1, 1} * (ring.inset + bend);
    for (int corner = 0; corner < 4; ++corner) {
        for (int point = 0; point < cornerPoints; ++point) {
            const float turns = static_cast<float>(corner) + static_cast<float>(point) / (roundCornerPoints - 1);
            const Vec2 outwards{std::cos(turns * pi / 2), std::sin(turns * pi / 2)};
            stream.AddVertex(
                {ToVec3(box.Center() + corners[corner] * reach + outwards * bend), ToByteColor(ring.color)});
        }
    }
}

}  // namespace

void RoundedBox::BuildVertices(VertexStream& stream) {
    const Rect box = GetRectTransform().GetRect();
    const float deepest = std::min(box.width, box.height) / 2;
    const Color fill = GetColor();
    if (!(deepest > 0) || (fill.a == 0 && !(lineWidth > 0))) return;
    const float radius = cornerRadius > 0 ? std::min(cornerRadius, deepest) : 0;
    const float blur = radius > 0 ? feather / 2 : 0;

    const Color edge = lineWidth > 0 ? lineColor : fill;
    // In a large box, a line of 4 with round corners gives the insets -0.75, 0.75, 3.25 and 4.75;
    // with square ones 0, 4 and 4, a hard change of colour.
    std::vector<Ring> rings;
    if (blur > 0) rings.push_back({-blur, edge.WithAlpha(0)});
    rings.push_back({blur, edge});
    if (lineWidth > 0) {
        rings.push_back({Clamp(lineWidth - blur, blur, deepest), edge});
        rings.push_back({std::min(lineWidth + blur, deepest), fill});
    }

    const int cornerPoints = radius > 0 ? roundCornerPoints : 1, count = 4 * cornerPoints;
    for (const Ring& ring : rings) AddRing(stream, box, radius, cornerPoints, ring);
    const int innermost = stream.GetVertexCount() - count;
    for (int outer = 0; outer < innermost; outer += count) {
        for (int i = 0; i < count; ++i) {
            const int here = outer + i, next = outer + (i + 1) % count;
            stream.AddTriangle(here, here + count, next);
            stream.AddTriangle(next, here + count, next + count);
        }
    }
    // The shape is convex, so a fan from its first vertex covers it.
    for (int i = 2; i < count; ++i) stream.AddTriangle(innermost, innermost + i, innermost + i - 1);
}

}  // namespace Engine::Toolkit
