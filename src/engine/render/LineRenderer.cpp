/*
 * Rebuilds a camera-facing band of quads from the points each time a shape is asked for, with
 * width and colour blended from start to end by point index, not by distance.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {

Bounds LineRenderer::GetBounds() const {
    if (positions.empty()) return {GetTransform().GetPosition(), {}};
    Bounds bounds{WorldPoint(0), {}};
    for (std::size_t i = 1; i < positions.size(); ++i) bounds.Encapsulate({WorldPoint(i), {}});
    bounds.size += Vec3::one * std::max(startWidth, endWidth);
    return bounds;
}

Shape LineRenderer::GetShape(const Camera& camera) {
    // This also keeps `last` at 1 or more, so `along` never divides by zero.
    if (positions.size() < 2) return {};
    const Vec3 facing = -camera.GetTransform().GetForward();
    const std::size_t last = positions.size() - 1;
    const auto edge = [&](std::size_t i, float side) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // The heading runs between a point's two neighbours, so adjoining quads compute the same
        // edge and meet without a gap.
        const Vec3 heading = WorldPoint(std::min(i + 1, last)) - WorldPoint(i > 0 ? i - 1 : 0);
        const Vec3 across = Normalized(Cross(heading, facing)) * Lerp(startWidth, endWidth, along);
        return MeshVertex{
            WorldPoint(i) + across * (side - 0.5f), facing, {along, side}, Lerp(startColor, endColor, along)};
    };

    band.Clear();
    for (std::size_t i = 0; i < last; ++i) band.AddQuad(edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0));
    // The shape points to `band`, so it describes this camera's view only until the next call.
    return {&band};
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace ? positions[index] : GetTransform().TransformPoint(positions[index]);
}

}  // namespace Engine
