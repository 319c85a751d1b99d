/*
 * Lays text out at a whole number of pixels to the em, then scales it to its world size. Each
 * request builds a new `Lettering`, so changed fields count at once.
 */
#include "engine/render/TextRenderer.h"

#include "engine/assets/Font.h"
#include "engine/render/Lettering.h"
#include "engine/scene/Transform.h"

namespace Engine {

Bounds TextRenderer::GetBounds() const {
    const Rect area = GetLettering().Measure();
    return Bounds{ToVec3(area.Center()), ToVec3(area.Size())}.Mapped(ToWorld());
}

Shape TextRenderer::GetShape(const Camera&) {
    const Lettering lettering = GetLettering();
    letters.Clear();
    // The backing precedes the letters in the geometry, so that they are drawn over it.
    AddBacking(lettering, letters, static_cast<float>(lettering.size));
    lettering.AddTo(letters);
    return {.geometry = &letters, .toWorld = ToWorld(), .texture = &lettering.font.GetTexture()};
}

Lettering TextRenderer::GetLettering() const {
    return {font ? *font : Font::BuiltIn(), text, Clamp(fontSize, 1, Font::largestGlyph), pivot, bold};
}

Affine TextRenderer::ToWorld() const {
    // Divides by the clamped size, which the layout used: a size of 1 at 64 pixels gives 1/64.
    const float scale = size / static_cast<float>(GetLettering().size);
    return GetTransform().LocalToWorld() * Affine::From({}, {}, Vec3::one * scale);
}

}  // namespace Engine
