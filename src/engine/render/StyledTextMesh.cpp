/*
 * Forms an outline from twelve shifted copies of the lettering in the outline colour.
 */
#include "engine/render/StyledTextMesh.h"

#include "engine/render/Lettering.h"

namespace Engine {

void StyledTextMesh::AddBacking(const Lettering& lettering, Geometry& geometry, float unit) const {
    if (outlineWidth <= 0) return;
    Geometry once;
    lettering.AddTo(once, outlineColor);

    constexpr int copies = 12;
    for (int i = 0; i < copies; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / copies;
        // With an em of 64, a width of 0.05 moves each copy by 3.2, in directions 30 degrees
        // apart.
        geometry.Append(once, {.origin = Vec3{std::cos(angle), std::sin(angle), 0} * outlineWidth * unit});
    }
}

}  // namespace Engine
