#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a sprite in its object's xy plane, with the pivot at the origin.
class SpriteRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    Shape GetShape(const Camera& camera) override;

    Ref<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;

private:
    Rect Area() const;

    Geometry quad;
};

}  // namespace Engine
