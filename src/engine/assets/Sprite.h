#pragma once

#include "engine/assets/Texture.h"
#include "engine/math/Shapes.h"

namespace Engine {

/// A rectangle of a texture.
class Sprite : public Object {
public:
    Sprite() = default;
    explicit Sprite(Texture& whole) : texture(whole), rect(WholeOf(whole)) {}
    Sprite(Texture& texture, Rect rect, Vec2 pivot) : texture(texture), rect(rect), pivot(pivot) {}

    static Rect WholeOf(const Texture& texture) {
        return {0, 0, static_cast<float>(texture.GetWidth()), static_cast<float>(texture.GetHeight())};
    }

    /// `rect` in texture coordinates.
    Rect GetUvRect() const {
        const Vec2 size = texture ? WholeOf(*texture).Size() : Vec2{1, 1};
        return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
    }

    Ref<Texture> texture;
    Rect rect;  ///< In pixels, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    Vec4 border;  ///< Left, bottom, right and top, in pixels: what does not stretch.
    float pixelsPerUnit = 100;
};

}  // namespace Engine
