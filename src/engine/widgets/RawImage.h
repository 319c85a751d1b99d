#pragma once

#include "engine/assets/Texture.h"
#include "engine/widgets/Graphic.h"

namespace Engine {

/// Shows a texture, or a part of one, stretched over its rectangle.
class RawImage : public Graphic {
public:
    Rect GetUvRect() const { return uvRect; }
    void SetUvRect(Rect value) { Change(uvRect, value); }

    Texture* GetMainTexture() const override { return texture; }

    Ref<Texture> texture;

protected:
    void BuildVertices(VertexStream& stream) override {
        stream.AddQuad(GetRectTransform().GetRect(), uvRect, ToByteColor(GetColor()));
    }

private:
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace Engine
