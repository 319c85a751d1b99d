/*
 * Builds a quad in world units from the sprite's pixel rectangle, afresh at each request.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Transform.h"

namespace Engine {

Bounds SpriteRenderer::GetBounds() const {
    const Rect area = Area();
    // A flip makes the size negative; bounds need it positive.
    return Bounds{ToVec3(area.Center()), Abs(ToVec3(area.Size()))}.Mapped(GetTransform().LocalToWorld());
}

Shape SpriteRenderer::GetShape(const Camera&) {
    if (!sprite || !sprite->texture) return {};
    quad.Clear();
    quad.AddRect(Area(), sprite->GetUvRect());
    return {.geometry = &quad, .toWorld = GetTransform().LocalToWorld(), .texture = sprite->texture};
}

Rect SpriteRenderer::Area() const {
    if (!sprite || sprite->pixelsPerUnit <= 0) return {};
    // 200 pixels at 100 to the unit are 2 wide. A pivot of 0.25 puts x from -0.5 to 1.5, or from
    // 0.5 to -1.5 when flipped.
    const Vec2 size = sprite->rect.Size() / sprite->pixelsPerUnit * Vec2{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

}  // namespace Engine
