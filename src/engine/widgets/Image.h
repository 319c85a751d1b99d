#pragma once

#include "engine/assets/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace Engine {

enum class ImageType {
    Simple,
    Sliced,  ///< The sprite's border keeps its size.
    Tiled,
    Filled,  ///< Shows the share `fillAmount`.
};

enum class FillMethod { Horizontal, Vertical, Radial };

/// Shows a sprite; without one, a rectangle of its colour.
class Image : public Graphic, public LayoutElement {
public:
    Sprite* GetSprite() const { return ownSprite; }
    void SetSprite(Ref<Sprite> value);

    /// Shown in place of the sprite for as long as it is set. Without one, the getter answers the sprite.
    Sprite* GetOverrideSprite() const { return sprite; }
    void SetOverrideSprite(Ref<Sprite> value);

    ImageType GetImageType() const { return imageType; }
    void SetImageType(ImageType value) { Change(imageType, value); }

    /// For a simple or filled image: shrinks it, within the rectangle, to the sprite's proportions.
    bool PreservesAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { Change(preserveAspect, value); }

    /// Clamped to 0..1.
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, value > 0 ? Clamp01(value) : 0); }

    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { Change(fillMethod, value); }

    /// A fill runs rightwards, upwards, or clockwise from the top; the other way when reversed.
    bool IsFillReversed() const { return fillReversed; }
    void SetFillReversed(bool value) { Change(fillReversed, value); }

    /// Gives the rectangle the sprite's size, and one anchor point. Nothing without a sprite.
    void SetNativeSize();

    /// The sprite's texture coordinates within its border. All zero without a sprite.
    Rect GetInnerUv() const;

    Texture* GetMainTexture() const override { return sprite ? sprite->texture.Get() : nullptr; }
    float GetPreferredWidth() const override { return GetNativeSize().x; }
    float GetPreferredHeight() const override { return GetNativeSize().y; }

protected:
    void BuildVertices(VertexStream& stream) override;

private:
    float GetUnitsPerPixel() const;
    Vec2 GetNativeSize() const;
    Rect GetFittedBox() const;

    void BuildSliced(VertexStream& stream) const;
    void BuildTiled(VertexStream& stream) const;
    void BuildFilled(VertexStream& stream, Rect uv) const;

    Ref<Sprite> ownSprite;
    Ref<Sprite> overrideSprite;
    Ref<Sprite> sprite;  ///< The one of them that is shown.
    ImageType imageType = ImageType::Simple;
    bool preserveAspect = false;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;
};

}  // namespace Engine
